/*
 * Compares the class tables found by scanning the engine's module directories with the classes
 * that registration enters, so a forgotten class fails by name.
 */
#include "engine/register_classes.h"

#include <gtest/gtest.h>

#include "engine/core/class_info.h"
#include "tests/support/class_tables.h"

namespace vn {
namespace {

TEST(RegisterEngineClassesTest, EntersEveryClassThatHasARegistryTable) {
    const std::vector<test::ClassTable> tables = test::class_tables_in(VN_ENGINE_MODULE_DIRS);
    // With no tables the loop below would pass without checking anything.
    ASSERT_FALSE(tables.empty()) << "no VN_CLASS_TABLE found in " << VN_ENGINE_MODULE_DIRS;

    register_engine_classes();
    for (const test::ClassTable& table : tables) {
        const ClassInfo* info = ClassDB::find(table.class_name);
        EXPECT_NE(info, nullptr) << table.class_name << " (" << table.file
                                 << ") is missing from register_engine_classes()";
        // The check above does not stop the test, so a missing class must not be dereferenced.
        if (info) {
            EXPECT_EQ(info->name(), table.class_name);
        }
    }
}

}  // namespace
}  // namespace vn
