#include <gtest/gtest.h>

#include "cli/import/ImportOptions.h"

namespace velorine {
namespace {

TEST(ImportOptions, CommandLines) {
    const struct {
        std::vector<std::string> args;
        std::string error;  // empty: accepted
        std::vector<std::string> collections;
        std::string into;
        bool force;
    } cases[] = {
        {{"a.tc", "--into", "films"}, "", {"a.tc"}, "films", false},
        {{"--into=films", "a.csv", "b.gcs", "--force"}, "", {"a.csv", "b.gcs"}, "films", true},
        {{"--into", "-x", "--", "--force", "-"}, "", {"--force", "-"}, "-x", false},
        {{"a.tc"}, "no folder to import into: give --into DIR", {}, "", false},
        {{"--into", "films"}, "no collection to import", {}, "", false},
        {{"a.tc", "--into"}, "--into needs a folder", {}, "", false},
        {{"a.tc", "--into="}, "--into needs a folder", {}, "", false},
        {{"a.tc", "--into", "a", "--into=b"}, "--into is given twice", {}, "", false},
        {{"a.tc", "--into", "a", "--force=yes"}, "--force takes no value", {}, "", false},
        {{"a.tc", "--into", "a", "-f"}, "unknown option '-f'", {}, "", false},
        {{"a.tc", "--into", "a", "--jobs", "2"}, "unknown option '--jobs'", {}, "", false},
    };
    for (const auto& c : cases) {
        ImportOptions options;
        const auto error = ParseImportOptions(c.args, options);
        EXPECT_EQ(error.value_or(""), c.error) << c.args.front();
        if (error) continue;
        EXPECT_EQ(options.collections, c.collections);
        EXPECT_EQ(options.into, c.into);
        EXPECT_EQ(options.force, c.force);
    }
    // --help and --version need nothing else.
    for (const char* flag : {"--help", "-h", "--version"}) {
        ImportOptions options;
        EXPECT_FALSE(ParseImportOptions({flag}, options)) << flag;
        EXPECT_TRUE(options.help || options.version) << flag;
    }
}

}  // namespace
}  // namespace velorine
