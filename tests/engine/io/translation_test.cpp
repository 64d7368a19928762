/*
 * Checks that a message is identified by its context and key together, and that a lookup without a
 * match gives a null pointer.
 */
#include "engine/io/translation.h"

#include <gtest/gtest.h>

namespace vn {
namespace {

TEST(Translation, KeepsContextsApartAndReplacesATextSetAgain) {
    Translation translation("fr");
    translation.set_message("", "open", "Ouvrir");
    translation.set_message("door", "open", "Ouverte");
    translation.set_message("", "open", "Ouvre");

    // Three calls leave two messages, since the third replaces the first.
    EXPECT_EQ(translation.size(), 2u);
    ASSERT_NE(translation.find("open"), nullptr);
    EXPECT_EQ(*translation.find("open"), "Ouvre");
    ASSERT_NE(translation.find("open", "door"), nullptr);
    EXPECT_EQ(*translation.find("open", "door"), "Ouverte");
    EXPECT_EQ(translation.find("open", "menu"), nullptr);
    EXPECT_EQ(translation.find("close"), nullptr);
}

}  // namespace
}  // namespace vn
