#include "engine/core/format.h"

#include <cstdio>

namespace vn {

std::string vformat(std::string_view pattern, std::span<const Variant> args) {
    std::string out;
    out.reserve(pattern.size() + 16 * args.size());
    size_t next = 0;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c != '%' || i + 1 >= pattern.size()) {
            out += c;
            continue;
        }
        if (pattern[i + 1] == '%') {
            out += '%';
            ++i;
            continue;
        }
        // %[0][width][.precision](s|d|f)
        size_t j = i + 1;
        const bool zero = j < pattern.size() && pattern[j] == '0';
        if (zero) ++j;
        int width = 0;
        while (j < pattern.size() && pattern[j] >= '0' && pattern[j] <= '9') width = width * 10 + (pattern[j++] - '0');
        int precision = -1;
        if (j < pattern.size() && pattern[j] == '.') {
            precision = 0;
            ++j;
            while (j < pattern.size() && pattern[j] >= '0' && pattern[j] <= '9') precision = precision * 10 + (pattern[j++] - '0');
        }
        if (j >= pattern.size() || (pattern[j] != 's' && pattern[j] != 'd' && pattern[j] != 'f') ||
            next >= args.size()) {
            out += c;
            continue;
        }
        const Variant& arg = args[next++];
        char buffer[64];
        switch (pattern[j]) {
            case 's': {
                std::string text = arg.to_string();
                if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), ' ');
                out += text;
                break;
            }
            case 'd':
                std::snprintf(buffer, sizeof buffer, zero ? "%0*lld" : "%*lld", width,
                              static_cast<long long>(arg.to_int()));
                out += buffer;
                break;
            case 'f':
                std::snprintf(buffer, sizeof buffer, zero ? "%0*.*f" : "%*.*f", width,
                              precision < 0 ? 6 : precision, arg.to_real());
                out += buffer;
                break;
        }
        i = j;
    }
    return out;
}

}  // namespace vn
