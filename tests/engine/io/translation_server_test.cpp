/*
 * Checks how a translation server turns keys into texts. PO text is loaded per locale, one locale
 * is made current, and a lookup then tries that locale, its language and finally gives the key
 * itself back. The fixture pairs a fresh server with a capture of printed lines, so a test can
 * check both the returned error and what was reported. Texts may be loaded before or after their
 * locale becomes current. The last tests cover the change signal, calls by method name and the
 * spelling of locale codes.
 */
#include "engine/io/translation_server.h"

#include <gtest/gtest.h>

#include "engine/core/print.h"

namespace vn {
namespace {

class TranslationServerTest : public ::testing::Test {
protected:
    // The text is handed over directly; the path, such as locale/fr.po, only serves as the name
    // that messages begin with.
    Error load(std::string_view locale, std::string_view text) {
        return server.load_po(locale, text, std::string("locale/") + std::string(locale) + ".po");
    }

    TranslationServer server;
    // Declared before capture, whose callback appends to it, so the vector is built first and
    // destroyed last.
    std::vector<std::string> printed;
    PrintCapture capture{[this](std::string_view line) { printed.emplace_back(line); }};
};

TEST_F(TranslationServerTest, TranslatesKeysOfTheCurrentLocaleAndGivesOtherKeysBack) {
    ASSERT_EQ(load("fr",
                   "msgid \"btn_yes\"\nmsgstr \"Oui\"\n\n"
                   "msgctxt \"door\"\nmsgid \"open\"\nmsgstr \"Ouverte\"\n"),
              Error::Ok);
    ASSERT_EQ(load("de", "msgid \"btn_yes\"\nmsgstr \"Ja\"\n"), Error::Ok);

    server.set_locale("fr");
    EXPECT_EQ(server.translate("btn_yes"), "Oui");
    EXPECT_EQ(server.translate("choice_0_3"), "choice_0_3");
    EXPECT_EQ(server.translate("open", "door"), "Ouverte");
    // A context is part of the key: the text stored under door is not found without it, and
    // btn_yes, stored without one, is not found under door.
    EXPECT_EQ(server.translate("open"), "open");
    EXPECT_EQ(server.translate("btn_yes", "door"), "btn_yes");
    server.set_locale("de");
    EXPECT_EQ(server.translate("btn_yes"), "Ja");
    server.set_locale("ja");
    EXPECT_EQ(server.translate("btn_yes"), "btn_yes");
    // fr was loaded first, so the expected order is by code and not by loading. ja was made
    // current without texts and is not listed.
    EXPECT_EQ(server.get_loaded_locales(), (std::vector<std::string>{"de", "fr"}));
    EXPECT_TRUE(printed.empty());
}

TEST_F(TranslationServerTest, ARegionFallsBackToItsLanguage) {
    load("fr", "msgid \"title\"\nmsgstr \"Titre\"\nmsgid \"car\"\nmsgstr \"voiture\"\n");
    server.set_locale("fr_CA");
    EXPECT_EQ(server.get_locale(), "fr_CA");
    EXPECT_EQ(server.translate("car"), "voiture");

    // Loaded while fr_CA is already current, so its text must win at once, without another
    // set_locale.
    load("fr_CA", "msgid \"car\"\nmsgstr \"char\"\n");
    EXPECT_EQ(server.translate("car"), "char");
    EXPECT_EQ(server.translate("title"), "Titre");  // not in fr_CA, so from fr
    server.set_locale("fr");
    EXPECT_EQ(server.translate("car"), "voiture");
}

TEST_F(TranslationServerTest, LeavesOutTheHeaderFuzzyAndUntranslatedEntries) {
    load(
        "fr",
        "msgid \"\"\nmsgstr \"Language: fr\\n\"\n\n#, fuzzy\nmsgid \"guess\"\nmsgstr \"devine\"\n\n"
        "msgid \"todo\"\nmsgstr \"\"\n\nmsgid \"apple\"\nmsgid_plural \"apples\"\n"
        "msgstr[0] \"pomme\"\nmsgstr[1] \"pommes\"\n");
    server.set_locale("fr");
    // The entry with an empty msgid holds the file's metadata. Kept as a message, it would make
    // this lookup return the Language line.
    EXPECT_EQ(server.translate(""), "");
    EXPECT_EQ(server.translate("guess"), "guess");
    EXPECT_EQ(server.translate("todo"), "todo");
    // A plain lookup of an entry with plural forms gives msgstr[0].
    EXPECT_EQ(server.translate("apple"), "pomme");
}

TEST_F(TranslationServerTest, ALaterFileOfALocaleTranslatesOverTheEarlierOne) {
    load("fr", "msgid \"a\"\nmsgstr \"un\"\nmsgid \"b\"\nmsgstr \"deux\"\n");
    load("fr", "msgid \"b\"\nmsgstr \"DEUX\"\n");
    server.set_locale("fr");
    EXPECT_EQ(server.translate("a"), "un");
    EXPECT_EQ(server.translate("b"), "DEUX");
    server.clear();
    EXPECT_EQ(server.translate("a"), "a");
    EXPECT_TRUE(server.get_loaded_locales().empty());
}

TEST_F(TranslationServerTest, ADamagedFileIsReportedAndItsSoundEntriesStillTranslate) {
    EXPECT_EQ(load("fr", "msgid \"a\"\nmsgstr \"un\n\nmsgid \"b\"\nmsgstr \"deux\"\n"),
              Error::ParseError);
    // Comparing the whole list also proves that one fault prints one message.
    EXPECT_EQ(printed, std::vector<std::string>{"locale/fr.po:2: missing closing quote"});
    server.set_locale("fr");
    EXPECT_EQ(server.translate("a"), "a");
    EXPECT_EQ(server.translate("b"), "deux");

    EXPECT_EQ(server.load_po("", "", "locale/.po"), Error::InvalidParameter);
    EXPECT_EQ(printed.back(), "locale/.po: no locale given for the translation");
}

TEST_F(TranslationServerTest, SignalsEveryChangeOfWhatTranslates) {
    int count = 0;
    server.connect("translation_changed",
                   Callable::function(nullptr, "count", [&count](std::span<const Variant>) {
                       ++count;
                       return Variant();
                   }));
    // Codes are compared in standard form, so these three calls make a single change.
    server.set_locale("fr");
    server.set_locale("fr");  // no change
    server.set_locale("FR");  // the same locale
    EXPECT_EQ(count, 1);
    load("fr", "msgid \"a\"\nmsgstr \"un\"\n");
    EXPECT_EQ(count, 2);
    server.clear();
    EXPECT_EQ(count, 3);
}

TEST_F(TranslationServerTest, IsCalledByName) {
    load("fr", "msgid \"a\"\nmsgstr \"un\"\nmsgctxt \"c\"\nmsgid \"a\"\nmsgstr \"une\"\n");
    server.call("set_locale", "fr");
    EXPECT_EQ(server.call("get_locale"), Variant("fr"));
    EXPECT_EQ(server.call("translate", "a"), Variant("un"));
    EXPECT_EQ(server.call("translate", "a", "c"), Variant("une"));
}

TEST(TranslationServer, StandardizesLocaleCodes) {
    // Subtags are split at - or _, empty pieces are dropped, and whatever follows . or @ is cut.
    // Case depends on the subtag: zh-hans-cn gets a lower-case language, a capitalised script and
    // an upper-case region.
    const std::pair<const char*, const char*> cases[] = {
        {"fr", "fr"},
        {"FR", "fr"},
        {"fr_CA", "fr_CA"},
        {"fr-ca", "fr_CA"},
        {"en_US.UTF-8", "en_US"},
        {"de_DE@euro", "de_DE"},
        {"zh-hans-cn", "zh_Hans_CN"},
        {"es_419", "es_419"},
        {"", ""},
        {"_fr__CA_", "fr_CA"},
    };
    for (const auto& [written, standard] : cases) {
        SCOPED_TRACE(written);
        EXPECT_EQ(TranslationServer::standardize_locale(written), standard);
    }
    EXPECT_EQ(TranslationServer::language_of("fr_CA"), "fr");
    EXPECT_EQ(TranslationServer::language_of("fr"), "fr");
}

}  // namespace
}  // namespace vn
