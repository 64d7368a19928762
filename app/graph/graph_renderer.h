#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/io/io_result.h"

namespace vn {

// Writes a graph given as DOT text to a file: laid out with graphviz's dot layout and
// rendered as SVG or PNG inside the process (libgvc), or as the DOT text itself.
class GraphRenderer {
public:
    enum class Format { Svg, Png, Dot };

    // By the file's extension (.svg, .png, .dot, in any case); nothing for another.
    static std::optional<Format> format_of(std::string_view path);

    // A failure names the file and what graphviz said.
    static IoStatus render(const std::string& dot, Format format, const std::string& path);
};

}  // namespace vn
