// The executable as a shell sees it: exit status, and what goes to which stream.
#include "ToolRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

namespace
{
// One refused command line with what is piped to it. The name becomes the end of the test's name,
// so it has to be unique and may hold only letters, digits and underscores.
struct UsageCase
{
    std::string name;
    std::vector<std::string> args;
    std::string input;
    // The message alone: the test itself adds the "talvoro-calc: " in front and the newline
    // behind.
    std::string err;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// UsageCase. Without it a failure would show the struct as raw bytes.
void PrintTo(const UsageCase& scenario, std::ostream* pStream)
{
    *pStream << scenario.name;
}

class UsageError : public testing::TestWithParam<UsageCase>
{
};

TEST_P(UsageError, PrintsOneLineAndExitsWithTwo)
{
    const ToolRun run = RunAsProcess(GetParam().args, GetParam().input);
    EXPECT_EQ(run.status, 2);
    // Equality with the whole stream, not a search in it, is what proves that there is one line
    // only: a second message or a usage text after it would fail here.
    EXPECT_EQ(run.err, "talvoro-calc: " + GetParam().err + "\n");
    // Holds for the batch cases too: a refused run must not have started its output, not even with
    // a header.
    EXPECT_EQ(run.out, "");
}

// Cases that pair --batch with an option it refuses also pipe in a well-formed table, so the
// refusal can only come from the pairing. In the control byte cases "\\x0a" stands for four
// printed characters, a backslash, x, 0 and a, while "\n" in the arguments is the real byte. The
// function at the end names each test after its case, as in
// Cli/UsageError.PrintsOneLineAndExitsWithTwo/unknown_option.
INSTANTIATE_TEST_SUITE_P(
    Cli, UsageError,
    testing::Values(
        UsageCase{"unknown_option", {"--speed", "3"}, "",
                  "The following arguments were not expected: --speed 3; see talvoro-calc --help"},
        UsageCase{"stray_argument", {"flow"}, "", "The following argument was not expected: flow; see talvoro-calc --help"},
        UsageCase{"stray_arguments_after_options", {"--mode", "flow", "a", "b", "--velocity", "3", "c"}, "",
                  "The following arguments were not expected: a b c; see talvoro-calc --help"},
        UsageCase{"missing_value", {"--mode", "flow", "--velocity"}, "", "--velocity: 1 required X missing"},
        UsageCase{"missing_mode", {"--mode"}, "", "--mode: 1 required flow|velocity|dimensions missing"},
        UsageCase{"missing_file", {"--json", "--batch"}, "", "--batch: 1 required FILE missing"},
        UsageCase{"option_twice", {"--side1", "1", "--side1", "2"}, "", "--side1: At Most 1 required but received 2"},
        UsageCase{"unknown_mode", {"--mode", "area"}, "", "--mode: unknown mode 'area'; use flow, velocity or dimensions"},
        UsageCase{"unknown_medium", {"--medium", "Öl"}, "", "--medium: unknown medium 'Öl'; use air, water, Luft or Wasser"},
        UsageCase{"unknown_material", {"--material", "Holz"}, "",
                  "--material: unknown material 'Holz'; use an index from 0 to 10 or a name that --help lists"},
        UsageCase{"material_out_of_range", {"--material", "11"}, "",
                  "--material: unknown material '11'; use an index from 0 to 10 or a name that --help lists"},
        UsageCase{"batch_with_an_input", {"--batch", "-", "--velocity", "3"}, "velocity\n1\n",
                  "--batch cannot be combined with --velocity"},
        UsageCase{"batch_with_a_switch", {"--round", "--batch", "-"}, "velocity\n1\n",
                  "--batch cannot be combined with --round"},
        UsageCase{"separator_unknown", {"--batch", "-", "--separator", "|"}, "id\n",
                  "--separator: unknown separator '|'; use ',', ';' or tab"},
        UsageCase{"separator_without_batch", {"--separator", ";"}, "", "--separator needs --batch"},
        UsageCase{"decimal_point_without_batch", {"--decimal-point", "--velocity", "3"}, "", "--decimal-point needs --batch"},
        UsageCase{"decimal_point_with_json", {"--batch", "-", "--json", "--decimal-point"}, "velocity\n1\n",
                  "--decimal-point cannot be combined with --json"},
        UsageCase{"batch_file_missing", {"--batch", "/nonexistent/rooms.csv"}, "",
                  "--batch: cannot open '/nonexistent/rooms.csv': No such file or directory"},
        UsageCase{"batch_directory", {"--batch", "/"}, "", "--batch: cannot read '/': it is a directory"},
        UsageCase{"batch_without_header", {"--batch", "-"}, "", "the input holds no header line"},
        UsageCase{"batch_bad_header", {"--batch", "-"}, "a,a\n", "malformed header: column 'a' appears twice, as columns 1 and 2"},
        // Control bytes from the input never break the one line of a message or reach the terminal raw.
        UsageCase{"control_bytes_in_a_value", {"--mode", "area\n\x1b[2J"}, "",
                  "--mode: unknown mode 'area\\x0a\\x1b[2J'; use flow, velocity or dimensions"},
        UsageCase{"control_bytes_in_a_stray_argument", {"fl\row"}, "",
                  "The following argument was not expected: fl\\x0dow; see talvoro-calc --help"},
        UsageCase{"control_bytes_in_a_header", {"--batch", "-"}, "\"a\nb\",\"a\nb\"\n",
                  "malformed header: column 'a\\x0ab' appears twice, as columns 1 and 2"}),
    [](const testing::TestParamInfo<UsageCase>& info) { return info.param.name; });

TEST(Process, OneCalculationWritesOnlyToStandardOutput)
{
    // The velocity has a decimal comma and has to be read as 3.5: cut off at the comma it would be
    // 3 and give another gradient.
    const ToolRun run = RunAsProcess({"--mode", "flow", "--velocity", "3,5", "--side1", "400", "--side2", "200"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_NE(run.out.find("Druckgefälle Kanal: (400×200) mm = 0.61 Pa/m\n"), std::string::npos) << run.out;
}

TEST(Process, WarningsGoToStandardErrorAndTheCalculationStillSucceeds)
{
    // Three doubtful inputs at once: a field the mode computes itself, a text without a number,
    // and a number with a unit behind it. None of them is an error, so the status stays 0.
    const ToolRun run = RunAsProcess({"--mode", "flow", "--velocity", "abc", "--side1", "400 mm", "--side2", "200",
                                      "--flow-m3h", "ignored", "--json"});
    EXPECT_EQ(run.status, 0);
    // The unread field is named first although it was given last, so the order of the warnings is
    // not that of the command line.
    EXPECT_EQ(run.err, "talvoro-calc: warning: --flow-m3h is not read: the flow mode computes it\n"
                       "talvoro-calc: warning: --velocity: 'abc' holds no number and reads as 0\n"
                       "talvoro-calc: warning: --side1: '400 mm' is read as 400, the rest is ignored\n");
    // The run really goes on with the 0 that the warning names, not with the start value of 3.50.
    EXPECT_NE(run.out.find("\"velocity\":\"0.00\""), std::string::npos) << run.out;
}

// The figures stay those of the dialog, which shows such fields as results.
TEST(Process, FieldsTheModeDoesNotReadAndAChangedTemperatureAreNamedOnStandardError)
{
    // Without --mode the dimensions mode applies, and without --litres the flow is taken from
    // --flow-m3h. The options come in a different order from the warnings expected below, which
    // pins the order of the warnings as well.
    const ToolRun run = RunAsProcess({"--flow-ls", "100", "--diameter", "200", "--side1", "400", "--temperature",
                                      "-150", "--flow-m3h", "1000", "--side2", "250"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err,
              "talvoro-calc: warning: --temperature: '-150' is read as 100.0: the sign is dropped and the temperature "
              "is kept within 0 to 100 °C\n"
              "talvoro-calc: warning: --flow-ls is not read: the flow is entered in m³/h (add --litres)\n"
              "talvoro-calc: warning: --side1 is not read: the dimensions mode computes it\n"
              "talvoro-calc: warning: --diameter is not read: the dimensions mode computes it\n");
    // 1000 m³/h are 277.78 l/s; at the start velocity of 3.50 m/s they need 0.0794 m², which over
    // a side of 250 mm gives 317 mm. The 400 given for side 1 and the 100 l/s leave no trace.
    EXPECT_NE(run.out.find("Volumenstrom: 277.78 l/s\nGeschwindigkeit: 3.50 m/s\nKanalseite 1: 317 mm\n"),
              std::string::npos)
        << run.out;
}

TEST(Process, FailedBatchRowsGiveStatusOneAfterTheWholeOutput)
{
    // Only the second row fails, as gas is no known medium; the row after it still has to be
    // calculated.
    const ToolRun run = RunAsProcess({"--batch", "-"}, "id,medium\n1,air\n2,gas\n3,water\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "talvoro-calc: 1 of 3 rows failed\n");
    // Four lines are the header and three rows, so the failed row keeps its place in the output.
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 4);
}

// In a directory of its own, so that runs at the same time never share the file.
TEST(Process, BatchReadsAFile)
{
    // mkdtemp writes the name it chose over the six X in place, so it needs a buffer it may change
    // and the X at the very end.
    std::string dirTemplate = (std::filesystem::temp_directory_path() / "talvoro-calc-process-XXXXXX").string();
    ASSERT_NE(mkdtemp(dirTemplate.data()), nullptr) << std::strerror(errno);
    const std::filesystem::path dir = dirTemplate;
    const std::filesystem::path path = dir / "rooms.csv";
    // The unnamed stream is closed at the end of this statement, so the file is complete before
    // the program opens it.
    std::ofstream(path) << "id,mode,flow_m3h,side1,side2\nA,velocity,1008,400,200\n";
    const ToolRun run = RunAsProcess({"--batch", path.string(), "--json"});
    std::filesystem::remove_all(dir);
    EXPECT_EQ(run.status, 0) << run.err;
    // 1008 m³/h are 0.28 m³/s, and through 0.4 m × 0.2 m that makes 3.50 m/s.
    EXPECT_NE(run.out.find("\"velocity\":\"3.50\""), std::string::npos) << run.out;
}

TEST(Process, HelpAndVersionGoToStandardOutputWithStatusZero)
{
    const ToolRun help = RunAsProcess({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.err, "");
    // Only landmarks are looked for, so the wording between them may change. The last one ties an
    // index to its material.
    for (const char* part : {"Usage: talvoro-calc", "--flow-m3h", "--separator ,|;|tab", "Examples:", "Exit status:",
                             "9   Gußeisen"})
        EXPECT_NE(help.out.find(part), std::string::npos) << part;

    const ToolRun version = RunAsProcess({"--version"});
    EXPECT_EQ(version.status, 0);
    // The macro has to be a string literal, since it is joined to its neighbours at compile time.
    EXPECT_EQ(version.out, "talvoro-calc " TALVORO_VERSION "\n");
}

TEST(Process, AnOutputThatCannotBeWrittenIsAFailure)
{
    // A single calculation and a batch are both tried, as each must notice the failure. Only the
    // batch needs the piped table.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--mode", "flow"}, std::vector<std::string>{"--batch", "-"}})
    {
        // On Linux every write to /dev/full fails as if the disk were full. Output this short may
        // wait in a buffer until it is flushed, so the error can appear as late as the last flush.
        const ToolRun run = RunAsProcess(args, "velocity\n1\n", "/dev/full");
        EXPECT_EQ(run.status, 1) << args[0];
        EXPECT_EQ(run.err, "talvoro-calc: cannot write the output\n") << args[0];
    }
}
} // namespace
