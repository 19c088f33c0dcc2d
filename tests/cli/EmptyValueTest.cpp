// "--name=" with nothing after the "=" is an empty value, never the start of a search for one.
#include "ToolRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace
{
class EmptyValueAfterEquals : public testing::TestWithParam<std::string>
{
};

// The next argument is an option; taken as the value, it would change both output and status.
TEST_P(EmptyValueAfterEquals, IsTheSameAsAnEmptyArgument)
{
    const std::string& option = GetParam();
    const ToolRun equals = RunInProcess({option + "=", "--json"});
    const ToolRun separate = RunInProcess({option, "", "--json"});
    EXPECT_EQ(equals.status, separate.status);
    EXPECT_EQ(equals.out, separate.out);
    EXPECT_EQ(equals.err, separate.err);
}

INSTANTIATE_TEST_SUITE_P(Cli, EmptyValueAfterEquals,
                         testing::Values("--mode", "--medium", "--material", "--temperature", "--flow-m3h",
                                         "--flow-ls", "--velocity", "--side1", "--side2", "--diameter", "--batch",
                                         "--separator"),
                         [](const testing::TestParamInfo<std::string>& info)
                         { return info.param.substr(2, info.param.find('-', 2) - 2) + std::to_string(info.index); });

TEST(EmptyValueAfterEquals, LeavesTheNextOptionItsOwnValue)
{
    const ToolRun run =
        RunInProcess({"--mode", "flow", "--round", "--velocity=", "--diameter=1737", "--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json result = nlohmann::json::parse(run.out);
    EXPECT_EQ(result.at("fields").at("velocity"), "0.00");
    EXPECT_EQ(result.at("fields").at("diameter"), "1737");
}

TEST(EmptyValueAfterEquals, IsStillTheValueOfAnOptionBeforeIt)
{
    const ToolRun run = RunInProcess({"--mode", "--velocity="});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "talvoro-calc: --mode: unknown mode '--velocity='; use flow, velocity or dimensions\n");
}
} // namespace
