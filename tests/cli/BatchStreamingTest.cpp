// Batches long enough to be worked on by several threads: the output keeps the input's order,
// and a failed write stops the run without reading the rest of the input.
#include "ToolRun.h"

#include "cli/BatchRunner.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <istream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

namespace
{
// Many times the rows of one batch, so that every worker gets several.
constexpr std::size_t kRows = 20'000;
// Every row with a number divisible by this has an unknown mode and fails.
constexpr std::size_t kFailingEvery = 7;
// Many times what can be under way at once, even with a worker on each of many cores.
constexpr std::size_t kLongRows = 40 * kRows;

std::string ManyRows(std::size_t rows)
{
    std::string text = "id,mode,velocity,side1,side2\n";
    for (std::size_t i = 1; i <= rows; ++i)
    {
        text += 'r' + std::to_string(i) + ',' + (i % kFailingEvery == 0 ? "bogus" : "flow") + ',' +
                std::to_string(i % 9 + 1) + ",400,200\n";
    }
    return text;
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

TEST(BatchStreaming, ManyBatchesComeOutInTheInputsOrder)
{
    const std::string input = ManyRows(kRows);
    const std::string failed = std::to_string(kRows / kFailingEvery) + " of " + std::to_string(kRows) + " rows failed";

    const ToolRun csv = RunInProcess({"--batch", "-"}, input);
    EXPECT_EQ(csv.status, 1);
    EXPECT_EQ(csv.err, "talvoro-calc: " + failed + "\n");
    const std::vector<std::string> csvLines = Lines(csv.out);
    ASSERT_EQ(csvLines.size(), kRows + 1);
    for (std::size_t i = 1; i <= kRows; ++i)
    {
        const std::string& line = csvLines[i];
        ASSERT_TRUE(line.starts_with('r' + std::to_string(i) + ',')) << line;
        const std::string speed = "," + std::to_string(i % 9 + 1) + ".00,";
        if (i % kFailingEvery == 0)
            ASSERT_NE(line.find("line " + std::to_string(i + 1) + ", column mode: unknown mode"), std::string::npos)
                << line;
        else
            ASSERT_NE(line.find(speed), std::string::npos) << line;
    }

    const ToolRun json = RunInProcess({"--batch", "-", "--json"}, input);
    EXPECT_EQ(json.status, 1);
    EXPECT_EQ(json.err, "talvoro-calc: " + failed + "\n");
    const std::vector<std::string> jsonLines = Lines(json.out);
    ASSERT_EQ(jsonLines.size(), kRows);
    for (std::size_t i = 1; i <= kRows; ++i)
    {
        const nlohmann::json row = nlohmann::json::parse(jsonLines[i - 1]);
        ASSERT_EQ(row.at("row"), i);
        ASSERT_EQ(row.at("input").at("id"), 'r' + std::to_string(i));
        ASSERT_EQ(row.contains("error"), i % kFailingEvery == 0) << jsonLines[i - 1];
    }
}

// Hands out a text and counts what was taken from it.
class CountingInput : public std::streambuf
{
public:
    explicit CountingInput(std::string text) : m_text(std::move(text)) {}
    std::size_t taken = 0;

protected:
    std::streamsize xsgetn(char* s, std::streamsize count) override
    {
        const std::size_t n = m_text.copy(s, static_cast<std::size_t>(count), taken);
        taken += n;
        return static_cast<std::streamsize>(n);
    }
    int_type underflow() override { return taken < m_text.size() ? traits_type::to_int_type(m_text[taken]) : traits_type::eof(); }
    int_type uflow() override { return taken < m_text.size() ? traits_type::to_int_type(m_text[taken++]) : traits_type::eof(); }

private:
    std::string m_text;
};

// Takes no byte at all, as a full disk does.
class FullOutput : public std::streambuf
{
public:
    std::size_t attempts = 0;

protected:
    int_type overflow(int_type) override
    {
        ++attempts;
        return traits_type::eof();
    }
    std::streamsize xsputn(const char*, std::streamsize) override
    {
        ++attempts;
        return 0;
    }
};

TEST(BatchStreaming, AFailedWriteStopsReadingAndCalculating)
{
    for (const BatchFormat format : {BatchFormat::Csv, BatchFormat::JsonLines})
    {
        const std::string text = ManyRows(kLongRows);
        CountingInput inputBuffer(text);
        std::istream input(&inputBuffer);
        FullOutput outputBuffer;
        std::ostream output(&outputBuffer);

        const BatchSummary summary = RunBatch(input, output, format);
        EXPECT_TRUE(summary.outputFailed);
        // What was under way when the first write failed, no more.
        EXPECT_LT(inputBuffer.taken, text.size() / 10);
        EXPECT_LT(summary.rows, kLongRows / 10);
        EXPECT_EQ(outputBuffer.attempts, 1u);
    }
}

TEST(BatchStreaming, AFullDiskEndsTheRunAfterLittleOfItsInput)
{
    std::string dirTemplate = (std::filesystem::temp_directory_path() / "talvoro-calc-full-XXXXXX").string();
    ASSERT_NE(mkdtemp(dirTemplate.data()), nullptr);
    const std::filesystem::path dir = dirTemplate;
    const std::string text = ManyRows(kLongRows);
    std::ofstream(dir / "in.csv", std::ios::binary) << text;

    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--batch", "-"}, std::vector<std::string>{"--batch", "-", "--json"}})
    {
        const ToolRun run = RunAsProcessOnFile(args, dir / "in.csv", "/dev/full");
        EXPECT_EQ(run.status, 1) << args.size();
        EXPECT_EQ(run.err, "talvoro-calc: cannot write the output\n") << args.size();
        ASSERT_GE(run.inputBytesRead, 0) << args.size();
        EXPECT_LT(static_cast<std::size_t>(run.inputBytesRead), text.size() / 10) << args.size();
    }
    std::filesystem::remove_all(dir);
}
} // namespace
