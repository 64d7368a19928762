/*
 * Keeps one Translation per standardized locale code and answers translate() from lookup_order_, a
 * short list of pointers to the translations that fit the current locale. Loading, clearing and
 * changing the locale each rebuild that list and then emit translation_changed, so handlers
 * already get the new texts.
 */
#include "engine/io/translation_server.h"

#include "engine/core/class_builder.h"
#include "engine/core/print.h"
#include "engine/io/po_parser.h"

namespace vn {

VN_CLASS_TABLE(TranslationServer) {
    c.method("set_locale", &TranslationServer::set_locale);
    c.method("get_locale", &TranslationServer::get_locale);
    c.method("translate", &TranslationServer::translate, {""});
    c.signal("translation_changed");
}

namespace {

// Changes ASCII letters only, so the result does not depend on the C library's locale.
char to_lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
char to_upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// The language is lower case, a script (four letters) title case, a region (two letters)
// upper case; anything else, such as the numeric region 419, stays as written.
std::string standard_piece(std::string_view piece, bool is_language) {
    std::string text(piece);
    for (size_t i = 0; i < text.size(); ++i) {
        // The language test comes first, so "PT" as a language becomes "pt". Later pieces go by
        // length: "hans" becomes "Hans" and "br" becomes "BR".
        if (is_language || (text.size() == 4 && i > 0)) {
            text[i] = to_lower(text[i]);
        } else if (text.size() == 2 || text.size() == 4) {
            text[i] = to_upper(text[i]);
        }
    }
    return text;
}

}  // namespace

TranslationServer& TranslationServer::get_singleton() {
    static TranslationServer server;
    return server;
}

Error TranslationServer::load_po(std::string_view locale, std::string_view bytes,
                                 std::string_view name) {
    std::string code = standardize_locale(locale);
    if (code.empty()) {
        print_line("%s: no locale given for the translation", name);
        return Error::InvalidParameter;
    }
    const PoCatalog catalog = PoParser::parse(bytes, name);
    // Errors do not stop the load: the messages that were parsed are still stored, and the caller
    // gets ParseError at the end.
    for (const std::string& error : catalog.errors) print_line(error);

    // An existing translation is kept, so a second file for the same locale adds to the first and
    // replaces the texts they share.
    Translation& translation = translations_.try_emplace(code, code).first->second;
    for (const PoMessage& message : catalog.messages) {
        // A message with neither id nor context is the catalogue's header, not a text to show.
        const bool header = message.id.empty() && message.context.empty();
        if (header || message.fuzzy || message.translations.empty()) continue;
        if (message.translations.front().empty()) continue;  // not translated yet
        translation.set_message(message.context, message.id, message.translations.front());
    }
    resolve_lookup_order();
    emit_signal("translation_changed");
    return catalog.errors.empty() ? Error::Ok : Error::ParseError;
}

std::vector<std::string> TranslationServer::get_loaded_locales() const {
    std::vector<std::string> locales;
    locales.reserve(translations_.size());
    for (const auto& [locale, translation] : translations_) locales.push_back(locale);
    return locales;
}

void TranslationServer::clear() {
    translations_.clear();
    // lookup_order_ still points into the emptied translations_ here, so it must be rebuilt before
    // anything translates.
    resolve_lookup_order();
    emit_signal("translation_changed");
}

void TranslationServer::set_locale(std::string_view locale) {
    std::string code = standardize_locale(locale);
    // Compared after standardizing, so asking for "pt-br" while "pt_BR" is set emits no signal.
    if (code == locale_) return;
    locale_ = std::move(code);
    resolve_lookup_order();
    emit_signal("translation_changed");
}

std::string TranslationServer::translate(std::string_view key, std::string_view context) const {
    for (const Translation* translation : lookup_order_) {
        if (const std::string* text = translation->find(key, context)) return *text;
    }
    return std::string(key);
}

// The full code comes before the bare language: pt_BR tries "pt_BR" and then "pt", while
// zh_Hans_CN goes straight on to "zh". For a plain "pt" both codes find the same translation, and
// the check against back() keeps it from being listed twice. With nothing listed, translate()
// returns the key itself.
void TranslationServer::resolve_lookup_order() {
    lookup_order_.clear();
    const std::string language = language_of(locale_);
    for (const std::string_view code : {std::string_view(locale_), std::string_view(language)}) {
        const auto it = translations_.find(code);
        if (it == translations_.end()) continue;
        if (!lookup_order_.empty() && lookup_order_.back() == &it->second) continue;
        lookup_order_.push_back(&it->second);
    }
}

// Cuts off an encoding or modifier, then joins the non-empty pieces with underscores:
// "pt-br.UTF-8" becomes "pt-br" and then "pt_BR". part counts only non-empty pieces, so the first
// of them is the language even after a leading separator.
std::string TranslationServer::standardize_locale(std::string_view locale) {
    locale = locale.substr(0, locale.find_first_of(".@"));
    std::string code;
    size_t part = 0;
    while (!locale.empty()) {
        const size_t end = locale.find_first_of("_-");
        std::string_view piece = locale.substr(0, end);
        locale = end == std::string_view::npos ? std::string_view() : locale.substr(end + 1);
        if (piece.empty()) continue;
        if (part > 0) code.push_back('_');
        code += standard_piece(piece, part == 0);
        ++part;
    }
    return code;
}

std::string TranslationServer::language_of(std::string_view locale) {
    return std::string(locale.substr(0, locale.find('_')));
}

}  // namespace vn
