/*
 * Checks how gettext PO text is read into messages and how problems are reported. PoParser::parse
 * returns both in one catalog, the messages in file order and the errors as texts with file and
 * line number, so a faulty entry does not cost the sound ones around it. One table holds texts
 * that must give no error, another pairs faulty texts with their errors and the ids that survive,
 * and the last test covers the point where the parser gives up.
 */
#include "engine/io/po_parser.h"

#include <gtest/gtest.h>

namespace vn {
namespace {

struct ReadCase {
    const char* name;
    std::string text;
    std::vector<PoMessage> expected;
};

// Puts the id and translations first, since many cases need no more, and reorders them for
// PoMessage, which is filled by position. Context, id and plural are all strings, so a swapped
// order would still compile.
PoMessage message(std::string id, std::vector<std::string> translations, std::string context = {},
                  std::string id_plural = {}, bool fuzzy = false) {
    return PoMessage{std::move(context), std::move(id), std::move(id_plural),
                     std::move(translations), fuzzy};
}

// The size check is fatal so that the loop cannot read past the shorter list, but it leaves only
// this helper and not the calling test.
void expect_messages(const std::vector<PoMessage>& actual, const std::vector<PoMessage>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) {
        SCOPED_TRACE("message " + std::to_string(i));
        EXPECT_EQ(actual[i].context, expected[i].context);
        EXPECT_EQ(actual[i].id, expected[i].id);
        EXPECT_EQ(actual[i].id_plural, expected[i].id_plural);
        EXPECT_EQ(actual[i].translations, expected[i].translations);
        EXPECT_EQ(actual[i].fuzzy, expected[i].fuzzy);
    }
}

TEST(PoParser, ReadsEntriesStringsAndEscapes) {
    // Octal escapes stop after three digits, so \1012 is the byte \101, an A, followed by a plain
    // 2; likewise \x4a4 is J and 4. The raw strings keep the backslashes for the parser, and the
    // zero byte needs an explicit length of 3, as the literal would otherwise end at it. The fuzzy
    // flag holds for the next entry only, which is why `sure` is not fuzzy. Obsolete entries
    // behind #~ give no message.
    const ReadCase cases[] = {
        {"plain entries without blank lines between them",
         "msgid \"btn_yes\"\nmsgstr \"Oui\"\nmsgid \"btn_no\"\nmsgstr \"Non\"\n",
         {message("btn_yes", {"Oui"}), message("btn_no", {"Non"})}},
        {"strings continued over lines and several strings on one line",
         "msgid \"\"\n\"dialog_\"\n  \"1\"\nmsgstr \"Bon\" \"jour\"\n\"\\n\"\n",
         {message("dialog_1", {"Bonjour\n"})}},
        {"named escapes",
         R"(msgid "k"
msgstr "a\nb\tc\"d\\e\'f\?g\r\a\b\f\v")",
         {message("k", {"a\nb\tc\"d\\e'f?g\r\a\b\f\v"})}},
        {"octal and hex escapes take at most three and two digits",
         R"(msgid "k"
msgstr "\101\60\1012\x41\x4a4\xe9")",
         {message("k", {std::string("A0A2AJ4\xe9")})}},
        {"an octal zero is a byte of the text",
         "msgid \"k\"\nmsgstr \"a\\0b\"\n",
         {message("k", {std::string("a\0b", 3)})}},
        {"contexts",
         "msgctxt \"menu\"\nmsgid \"open\"\nmsgstr \"Ouvrir\"\n\n"
         "msgctxt \"door\"\nmsgid \"open\"\nmsgstr \"Ouverte\"\n",
         {message("open", {"Ouvrir"}, "menu"), message("open", {"Ouverte"}, "door")}},
        {"plural forms",
         "msgid \"apple\"\nmsgid_plural \"apples\"\nmsgstr[0] \"pomme\"\nmsgstr [1] \"pommes\"\n",
         {message("apple", {"pomme", "pommes"}, "", "apples")}},
        {"comments of every kind, the header and the fuzzy flag",
         "# translator comment\n#. extracted\n#: src/a.cpp:12\n#, fuzzy\nmsgid \"\"\n"
         "msgstr \"\"\n\"Language: fr\\n\"\n\n#~ msgid \"old\"\n#~ msgstr \"vieux\"\n"
         "#, c-format, fuzzy\n#| msgid \"previous\"\nmsgid \"guess\"\nmsgstr \"devine\"\n"
         "msgid \"sure\"\nmsgstr \"sûr\"\n",
         {message("", {"Language: fr\n"}, "", "", true), message("guess", {"devine"}, "", "", true),
          message("sure", {"sûr"})}},
        {"a byte order mark and CRLF line ends",
         "\xEF\xBB\xBFmsgid \"a\"\r\nmsgstr \"b\"\r\n\r\nmsgid \"c\"\r\nmsgstr \"d\"",
         {message("a", {"b"}), message("c", {"d"})}},
        {"keywords written against their string, blanks and tabs around",
         "\tmsgid\"a\"  \nmsgstr\t\"b\"\t\n",
         {message("a", {"b"})}},
        {"an empty file", "", {}},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        const PoCatalog catalog = PoParser::parse(c.text, "locale/fr.po");
        // Checked before the messages, so a failing row shows the parser's own complaint first.
        EXPECT_EQ(catalog.errors, std::vector<std::string>{});
        expect_messages(catalog.messages, c.expected);
    }
}

struct ErrorCase {
    const char* name;
    std::string text;
    std::vector<std::string> errors;
    // The ids of the messages left, in file order; translations are not compared.
    std::vector<std::string> kept_ids;
};

TEST(PoParser, ReportsProblemsWithFileAndLineAndKeepsTheSoundEntries) {
    const std::string good = "msgid \"good\"\nmsgstr \"bon\"\n\n";
    const ErrorCase cases[] = {
        {"a string without its closing quote",
         good + "msgid \"bad\nmsgstr \"x\"\n" + "\nmsgid \"after\"\nmsgstr \"y\"\n",
         {"fr.po:4: missing closing quote"},
         {"good", "after"}},
        {"an unknown escape",
         good + "msgid \"a\\q\"\nmsgstr \"x\"\n",
         {"fr.po:4: unknown escape sequence \\ followed by 'q'"},
         {"good"}},
        {"an octal escape beyond one byte",
         "msgid \"a\"\nmsgstr \"\\400\"\n" + good,
         {"fr.po:2: octal escape above \\377"},
         {"good"}},
        {"a hex escape without digits",
         "msgid \"a\"\nmsgstr \"\\xg\"\n" + good,
         {"fr.po:2: \\x must be followed by hex digits"},
         {"good"}},
        {"a msgstr without its msgid",
         "msgstr \"x\"\n" + good,
         {"fr.po:1: msgstr without a msgid"},
         {"good"}},
        {"a msgid without its msgstr before the next msgid",
         "msgid \"lonely\"\n" + good,
         {"fr.po:2: the msgid at line 1 has no msgstr"},
         {"good"}},
        {"a msgid without its msgstr at the end of the file",
         good + "\nmsgid \"last\"\n",
         {"fr.po:5: the msgid has no msgstr"},
         {"good"}},
        {"a msgctxt without a msgid at the end",
         good + "msgctxt \"c\"\n",
         {"fr.po:4: msgctxt without a msgid"},
         {"good"}},
        {"the same msgid twice",
         good + "msgid \"good\"\nmsgstr \"encore\"\n",
         {"fr.po:4: msgid \"good\" is already defined at line 1"},
         {"good"}},
        {"the same msgid in two contexts is no duplicate",
         "msgctxt \"a\"\nmsgid \"k\"\nmsgstr \"1\"\nmsgctxt \"b\"\nmsgid \"k\"\nmsgstr \"2\"\n",
         {},
         {"k", "k"}},
        {"plural forms out of order",
         "msgid \"a\"\nmsgid_plural \"as\"\nmsgstr[1] \"x\"\n" + good,
         {"fr.po:3: expected msgstr[0] here"},
         {"good"}},
        {"a plain msgstr for a plural entry",
         "msgid \"a\"\nmsgid_plural \"as\"\nmsgstr \"x\"\n" + good,
         {"fr.po:3: an entry with msgid_plural needs msgstr[0], msgstr[1] ..."},
         {"good"}},
        {"msgstr[n] without msgid_plural",
         "msgid \"a\"\nmsgstr[0] \"x\"\n" + good,
         {"fr.po:2: msgstr[0] without a msgid and msgid_plural"},
         {"good"}},
        {"a bracket without its number",
         "msgid \"a\"\nmsgid_plural \"b\"\nmsgstr[x] \"x\"\n" + good,
         {"fr.po:3: msgstr[x] needs a number between the brackets"},
         {"good"}},
        {"an unknown keyword after a whole entry keeps that entry",
         "msgid \"good\"\nmsgstr \"bon\"\nmsgtxt \"x\"\n\"more\"\n",
         {"fr.po:3: unknown keyword 'msgtxt'"},
         {"good"}},
        {"a keyword run into other letters",
         "msgid2 \"a\"\nmsgstr \"b\"\n" + good,
         {"fr.po:1: unknown keyword 'msgid2'"},
         {"good"}},
        {"a keyword without its string",
         "msgid\nmsgstr \"b\"\n" + good,
         {"fr.po:1: expected a quoted string"},
         {"good"}},
        {"text after the string",
         "msgid \"a\" x\nmsgstr \"b\"\n" + good,
         {"fr.po:1: unexpected text after the string"},
         {"good"}},
        {"a stray string between entries",
         good + "\"stray\"\n",
         {"fr.po:4: a quoted string must follow a keyword or another string"},
         {"good"}},
        {"a line of other bytes", "\x01\x02\n" + good, {"fr.po:1: unexpected byte 0x01"}, {"good"}},
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.name);
        const PoCatalog catalog = PoParser::parse(c.text, "fr.po");
        // Compares the whole list, so a follow-up error from the same fault fails the row too.
        EXPECT_EQ(catalog.errors, c.errors);
        std::vector<std::string> ids;
        // Inside this loop `message` is the variable and hides the helper function of the same
        // name.
        for (const PoMessage& message : catalog.messages) ids.push_back(message.id);
        EXPECT_EQ(ids, c.kept_ids);
    }
}

TEST(PoParser, StopsReadingAfterTooManyProblems) {
    std::string text;
    for (int i = 0; i < 100; ++i) text += "garbage\n";
    text += "msgid \"late\"\nmsgstr \"tard\"\n";
    const PoCatalog catalog = PoParser::parse(text, "fr.po");
    ASSERT_EQ(catalog.errors.size(), PoParser::max_errors + 1);
    EXPECT_EQ(catalog.errors.back(),
              "fr.po:21: too many problems; the rest of the file is not read");
    EXPECT_TRUE(catalog.messages.empty());
}

}  // namespace
}  // namespace vn
