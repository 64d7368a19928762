// Feeds arbitrary bytes to the PO parser and the translation server: they must read or
// report, never crash, and every report must name the file.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/print.h"
#include "engine/io/po_parser.h"
#include "engine/io/translation_server.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const vn::PoCatalog catalog = vn::PoParser::parse(text, "fuzz.po");
    if (catalog.errors.size() > vn::PoParser::max_errors + 1) __builtin_trap();
    for (const std::string& error : catalog.errors) {
        if (!error.starts_with("fuzz.po:")) __builtin_trap();
    }
    for (const vn::PoMessage& message : catalog.messages) {
        if (message.translations.empty()) __builtin_trap();
    }

    vn::PrintCapture quiet([](std::string_view) {});
    vn::TranslationServer server;
    server.load_po("fr_CA", text, "fuzz.po");
    server.set_locale("fr_CA");
    for (const vn::PoMessage& message : catalog.messages) {
        server.translate(message.id, message.context);
    }
    return 0;
}
