/*
 * Pins down the container rules that scripts rely on: dictionaries keep insertion order, tell keys
 * apart by type and, like arrays, are handles to shared contents. Copying a handle therefore makes
 * an alias, and duplicate() is what separates two containers. Keys are compared as text through
 * Variant, which keeps the expectations short.
 */
#include "engine/core/dictionary.h"

#include <gtest/gtest.h>

#include "engine/core/variant.h"

namespace vn {
namespace {

std::string keys_of(const Dictionary& dictionary) { return Variant(dictionary.keys()).to_string(); }

TEST(Dictionary, KeepsInsertionOrderThroughReassignAndErase) {
    // Past the size at which a hash index is kept, and below it.
    for (int extra : {0, 20}) {
        SCOPED_TRACE(extra);
        Dictionary d;
        d["b"] = 1;
        d["a"] = 2;
        d["c"] = 3;
        // With extra = 20 the keys 100 to 119 are added, so key 119 holds 19. Erasing "a" must
        // leave such later entries reachable.
        for (int i = 0; i < extra; ++i) d[100 + i] = i;
        d["b"] = 9;  // keeps its first position
        EXPECT_EQ(d.get("b").to_int(), 9);
        d.erase("a");
        EXPECT_FALSE(d.has("a"));
        EXPECT_EQ(d.keys()[0], Variant("b"));
        EXPECT_EQ(d.keys()[1], Variant("c"));
        EXPECT_EQ(d.size(), 2u + static_cast<size_t>(extra));
        if (extra) {
            EXPECT_EQ(d.get(119).to_int(), 19);
        }
    }
}

TEST(Dictionary, IntegerAndTextKeysAreDifferent) {
    Dictionary d;
    d[1] = "int";
    d["1"] = "text";
    // The real key 1.0 is a third entry, although it equals the integer 1 numerically.
    d[1.0] = "real";
    EXPECT_EQ(d.size(), 3u);
    EXPECT_EQ(d.get(1).to_string(), "int");
    EXPECT_EQ(d.get("1").to_string(), "text");
    EXPECT_EQ(keys_of(d), "[1, 1, 1.0]");
}

TEST(Dictionary, IsASharedHandleAndDuplicatesShallowOrDeep) {
    Dictionary inner{{"x", 1}};
    Dictionary outer{{"inner", inner}, {"list", Array{1}}};
    Dictionary alias = outer;
    alias["new"] = true;
    EXPECT_TRUE(outer.has("new"));

    Dictionary shallow = outer.duplicate(false);
    Dictionary deep = outer.duplicate(true);
    // Changing the inner dictionary after both copies exist tells them apart: the shallow copy
    // shares it and reads 2, the deep copy still holds 1.
    inner["x"] = 2;
    EXPECT_EQ(shallow.get("inner").as_dictionary().get("x").to_int(), 2);
    EXPECT_EQ(deep.get("inner").as_dictionary().get("x").to_int(), 1);
    shallow["added"] = 1;
    EXPECT_FALSE(outer.has("added"));
}

TEST(Dictionary, EqualityIgnoresOrder) {
    EXPECT_EQ((Dictionary{{"a", 1}, {"b", 2}}), (Dictionary{{"b", 2}, {"a", 1}}));
    EXPECT_FALSE((Dictionary{{"a", 1}}) == (Dictionary{{"a", 1.0}}));
}

TEST(Array, SharedHandleAndBoundsCheckedRead) {
    Array a{1, 2, 3};
    Array b = a;
    b.push_back(4);
    EXPECT_EQ(a.size(), 4u);
    EXPECT_TRUE(a.get(10).is_nil());
    // Negative indexes count from the end, so -1 reads the 4 pushed through the other handle;
    // index 10 gives nil instead of failing.
    EXPECT_EQ(a.get(-1).to_int(), 4);
    Array copy = a.duplicate();
    copy.push_back(5);
    EXPECT_EQ(a.size(), 4u);
    // erase() takes a value, not an index: erasing index 2 would have left [1, 2, 4].
    EXPECT_TRUE(a.erase(Variant(2)));
    EXPECT_EQ(Variant(a).to_string(), "[1, 3, 4]");
}

}  // namespace
}  // namespace vn
