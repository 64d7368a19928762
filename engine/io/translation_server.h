#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/object.h"
#include "engine/io/translation.h"

namespace vn {

// The translations of the game, one catalogue per locale, and the current locale. A key is
// looked up in the current locale, then in its language without the region (fr_CA, then
// fr); a key that neither translates stands for itself. Emits translation_changed whenever
// what translate() gives may have changed, so that shown texts can be refreshed.
// Used from the main thread.
class TranslationServer : public Object {
    VN_CLASS(TranslationServer, Object)

public:
    static TranslationServer& get_singleton();

    // Reads the bytes of a PO file into the catalogue of locale, over what earlier files
    // gave it. The header, fuzzy entries and empty translations are left out; plural entries
    // translate by their first form. Each problem is printed as "<name>:<line>: <what>" and
    // gives ParseError, with the sound entries loaded all the same.
    Error load_po(std::string_view locale, std::string_view bytes, std::string_view name);
    // The locales that have a catalogue, sorted.
    std::vector<std::string> get_loaded_locales() const;
    void clear();  // forgets every catalogue

    void set_locale(std::string_view locale);
    const std::string& get_locale() const { return locale_; }

    std::string translate(std::string_view key, std::string_view context = {}) const;

    // "fr-ca.UTF-8" gives "fr_CA": language in lower case, script in title case, region in
    // upper case, joined by '_', without the code set or modifier.
    static std::string standardize_locale(std::string_view locale);
    static std::string language_of(std::string_view locale);  // "fr_CA" gives "fr"

private:
    void resolve_lookup_order();

    std::map<std::string, Translation, std::less<>> translations_;  // by standard locale
    std::string locale_ = "en";
    std::vector<const Translation*> lookup_order_;  // catalogues that translate() asks
};

}  // namespace vn
