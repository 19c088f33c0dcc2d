// talvoro-calc --network as a shell sees it.
#include "ToolRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <set>
#include <sys/wait.h>

namespace
{
constexpr std::string_view kFan = "id,parent,length,flow_m3h,zeta,outlet_pa,room\n"
                                  "F,,10,,1.5,,Zentrale\n"
                                  "K1,F,6,720,0.5,20,Halle\n"
                                  "K2,F,8,,0.3,,\n"
                                  "K3,K2,4,540,0.9,30,Büro\n"
                                  "K4,K2,7,360,1.1,30,Lager\n";

struct NetworkUsage
{
    std::string name;
    std::vector<std::string> args;
    std::string err;
};

void PrintTo(const NetworkUsage& c, std::ostream* os)
{
    *os << c.name;
}

class NetworkUsageError : public testing::TestWithParam<NetworkUsage>
{
};

TEST_P(NetworkUsageError, NamesTheOptionAndExitsWithTwo)
{
    const ToolRun run = RunAsProcess(GetParam().args, std::string(kFan));
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "talvoro-calc: " + GetParam().err + "\n");
    EXPECT_EQ(run.out, "");
}

INSTANTIATE_TEST_SUITE_P(
    Cli, NetworkUsageError,
    testing::Values(
        NetworkUsage{"shape_without_network", {"--shape", "round", "--flow-m3h", "100"}, "--shape needs --network"},
        NetworkUsage{"two_pipe_with_batch", {"--batch", "-", "--two-pipe"}, "--two-pipe needs --network"},
        NetworkUsage{"svg_without_network", {"--svg", "x.svg"}, "--svg needs --network"},
        NetworkUsage{"calculation_option", {"--network", "-", "--flow-m3h", "100"},
                     "--network cannot be combined with --flow-m3h"},
        NetworkUsage{"calculation_switch", {"--network", "-", "--standard"}, "--network cannot be combined with --standard"},
        NetworkUsage{"batch", {"--network", "-", "--batch", "-"}, "--network cannot be combined with --batch"},
        NetworkUsage{"json_and_csv", {"--network", "-", "--json", "--csv"}, "--json cannot be combined with --csv"},
        NetworkUsage{"decimal_point_with_report", {"--network", "-", "--decimal-point"},
                     "--decimal-point with --network needs --csv"},
        NetworkUsage{"decimal_point_with_json", {"--network", "-", "--json", "--decimal-point"},
                     "--decimal-point cannot be combined with --json"},
        NetworkUsage{"bad_limit", {"--network", "-", "--max-velocity", "schnell"},
                     "option max_velocity: 'schnell' is not a number"},
        NetworkUsage{"shape_for_water", {"--network", "-", "--medium", "water", "--shape", "round"},
                     "option shape: is for air ducts; water networks take pipe_series"},
        NetworkUsage{"min_size_without_network", {"--min-size", "DN 15", "--flow-m3h", "100"},
                     "--min-size needs --network"},
        NetworkUsage{"min_size_not_a_size", {"--network", "-", "--min-size", "DN 16"},
                     "option min_size: 'DN 16' is not a size: give one as the size column does, such as DN 15, 15x1 "
                     "or 100, or a number of mm"},
        NetworkUsage{"flow_direction", {"--network", "-", "--flow-direction", "sideways"},
                     "option flow_direction: unknown flow direction 'sideways'; use supply, exhaust, Zuluft or Abluft"},
        NetworkUsage{"valve_pa_without_network", {"--valve-pa", "1500", "--flow-m3h", "1"},
                     "--valve-pa needs --network"},
        NetworkUsage{"valve_pa_for_air", {"--network", "-", "--valve-pa", "1500"},
                     "option valve_pa: is for water networks"},
        NetworkUsage{"valve_kv_falling", {"--network", "-", "--medium", "water", "--valve-kv", "1:0.09,2:0.05"},
                     "option valve_kv: steps and kv must both rise from point to point"},
        NetworkUsage{"missing_file", {"--network", "/nonexistent/netz.csv"},
                     "--network: cannot open '/nonexistent/netz.csv': No such file or directory"}),
    [](const testing::TestParamInfo<NetworkUsage>& info) { return info.param.name; });

// A network with an error lists every error, gives no figures and exits with 1.
struct NetworkFault
{
    std::string name;
    std::vector<std::string> args;
    std::string input;
    std::string err;
};

void PrintTo(const NetworkFault& c, std::ostream* os)
{
    *os << c.name;
}

class NetworkFileError : public testing::TestWithParam<NetworkFault>
{
};

TEST_P(NetworkFileError, ListsEveryErrorGivesNoFiguresAndExitsWithOne)
{
    const ToolRun run = RunAsProcess(GetParam().args, GetParam().input);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, GetParam().err);
}

INSTANTIATE_TEST_SUITE_P(
    Cli, NetworkFileError,
    testing::Values(
        NetworkFault{"cells", {"--network", "-", "--shape", "round", "--max-velocity", "4"},
                     "id,parent,length,flow_ls\nA,,1,\nB,A,-1,1\nC,X,1,1\n",
                     "talvoro-calc: line 3, column length: '-1' is outside 0 to 100000 m\n"
                     "talvoro-calc: line 4, column parent: unknown parent 'X'\n"},
        NetworkFault{"unknown_fitting", {"--network", "-", "--shape", "round", "--max-velocity", "4"},
                     "id,parent,length,flow_ls,fittings\nA,,1,,EIN\nB,A,2,100,2xB90 + X3\n",
                     "talvoro-calc: line 3, column fittings: 'X3': not a fitting; fittings are B, K, T, TD, TA, U, "
                     "EIN, AUS and Z\n"},
        // Their sums would be beyond the range of a double.
        NetworkFault{"huge_outlet_flows", {"--network", "-", "--shape", "round", "--max-gradient", "1"},
                     "id,parent,length,flow_m3h,size\nr,,1,,200\na,r,1,1e308,200\nb,r,1,1e308,200\n",
                     "talvoro-calc: line 3, column flow_m3h: '1e308' is outside 0 to 1000000 m³/h\n"
                     "talvoro-calc: line 4, column flow_m3h: '1e308' is outside 0 to 1000000 m³/h\n"},
        NetworkFault{"valve_above_outlet",
                     {"--network", "-", "--medium", "water", "--max-gradient", "100", "--valve-pa", "2000"},
                     "id,parent,length,flow_m3h,outlet_pa,valve_pa\nA,,1,,,\nB,A,1,0.1,3000,\nC,A,1,0.1,1500,\n",
                     "talvoro-calc: line 4, column valve_pa: the valve's loss of 2000 Pa (the network's valve_pa) "
                     "is above the outlet's outlet_pa of 1500 Pa, which includes it\n"},
        // An option of the file is listed with the file's other errors.
        NetworkFault{"option_of_the_file", {"--network", "-"},
                     R"({"network": {"reserve": "viel"}, "sections": [{"id": "A", "length": 1}, 3]})",
                     "talvoro-calc: option reserve: 'viel' is not a number\n"
                     "talvoro-calc: sections[1]: a section is an object\n"}),
    [](const testing::TestParamInfo<NetworkFault>& info) { return info.param.name; });

TEST(NetworkCli, TheReportComesOutWithStatusZero)
{
    const ToolRun run = RunAsProcess({"--network", "-", "--shape", "round", "--max-velocity", "4"}, std::string(kFan));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(run.out.starts_with("Medium: Luft\nRohrart: Blech, gefalzt\n")) << run.out;
    EXPECT_NE(run.out.find("\nTeilstrecke K4: 360 m³/h (100.00 l/s), Ø200 mm, v = 3.18 m/s, "), std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("\nVentilatordruck: "), std::string::npos);
}

constexpr std::string_view kHeating = "id,parent,length,heat_output,zeta,outlet_pa,valve_pa,room\n"
                                      "K,,8,,2,,,\n"
                                      "W,K,3,1.2,4,3000,2000,Wohnen\n"
                                      "B,K,2,1.4,4,3000,,Bad\n"
                                      "N,K,9,1.0,4,3000,,Kind\n";

const std::vector<std::string> kHeatingArgs = {"--network", "-", "--medium", "water", "--temperature", "55",
                                               "--two-pipe", "--temperature-difference", "15", "--max-gradient",
                                               "100", "--valve-pa", "1500", "--valve-kv", "1:0.05,2:0.09,3:0.14,4:0.25,5:0.40,6:0.60"};

std::vector<std::string> With(std::vector<std::string> args, const std::string& more)
{
    args.push_back(more);
    return args;
}

// The report's table, the CSV's columns and the JSON's keys give the same valves and pump.
TEST(NetworkCli, AHeatingNetworksValvesAndPumpShowInEveryOutput)
{
    const ToolRun json = RunAsProcess(With(kHeatingArgs, "--json"), std::string(kHeating));
    ASSERT_EQ(json.status, 0) << json.err;
    const nlohmann::json network = nlohmann::json::parse(json.out);
    EXPECT_EQ(network["network"]["valve_pa"], 1500.0);
    EXPECT_EQ(network["network"]["valve_kv"].size(), 6u);
    const nlohmann::json& w = network["sections"][1];
    ASSERT_EQ(w["id"], "W");
    const double dLossPa = 2000.0 + w["throttle_pa"].get<double>();
    EXPECT_NEAR(w["kv"].get<double>(), w["outlet_flow_m3h"].get<double>() / std::sqrt(dLossPa / 100000.0), 1e-12);
    EXPECT_NEAR(w["authority"].get<double>(), dLossPa / network["summary"]["critical_pa"].get<double>(), 1e-12);
    EXPECT_TRUE(network["sections"][0]["kv"].is_null());
    EXPECT_EQ(network["summary"]["pump_flow_m3h"], network["summary"]["flow_m3h"]);
    const double dHeadM = network["summary"]["pump_head_m"].get<double>();

    const ToolRun report = RunAsProcess(kHeatingArgs, std::string(kHeating));
    ASSERT_EQ(report.status, 0) << report.err;
    char duty[64];
    std::snprintf(duty, sizeof duty, "Förderhöhe %.2f m", dHeadM);
    EXPECT_NE(report.out.find("\nBetriebspunkt der Pumpe: Förderstrom "), std::string::npos) << report.out;
    EXPECT_NE(report.out.find(duty), std::string::npos) << report.out;
    const std::size_t table = report.out.find("\nHydraulischer Abgleich\nTeilstrecke  Raum    Wärmeleistung kW  "
                                              "Volumenstrom l/h  Ventil Δp Pa  Drosselung Pa  kv m³/h  "
                                              "Voreinstellung  Autorität\n");
    ASSERT_NE(table, std::string::npos) << report.out;
    char kv[32];
    std::snprintf(kv, sizeof kv, "%.3f", w["kv"].get<double>());
    const std::size_t row = report.out.find("\nW            Wohnen", table);
    ASSERT_NE(row, std::string::npos) << report.out;
    EXPECT_NE(report.out.substr(row, report.out.find('\n', row + 1) - row).find(kv), std::string::npos) << report.out;

    const ToolRun csv = RunAsProcess(With(kHeatingArgs, "--csv"), std::string(kHeating));
    ASSERT_EQ(csv.status, 0) << csv.err;
    EXPECT_NE(csv.out.find(",out_critical,warning,out_flow_lh,out_mass_flow_kgh,out_kv,out_presetting,out_authority\n"),
              std::string::npos)
        << csv.out;
    EXPECT_NE(csv.out.find("," + std::string(kv) + ","), std::string::npos) << csv.out;
}

// The file's options apply, and the command line's override them.
TEST(NetworkCli, TheCommandLinesOptionsOverrideTheFiles)
{
    const std::string json = R"({"network": {"shape": "round", "max_velocity": 4},
        "sections": [{"id": "F", "parent": "", "length": 10, "flow_ls": 450}]})";
    const ToolRun fromFile = RunAsProcess({"--network", "-", "--csv"}, json);
    ASSERT_EQ(fromFile.status, 0) << fromFile.err;
    EXPECT_NE(fromFile.out.find(",Ø400 mm,"), std::string::npos) << fromFile.out;
    const ToolRun overridden = RunAsProcess({"--network", "-", "--csv", "--max-velocity", "6"}, json);
    ASSERT_EQ(overridden.status, 0) << overridden.err;
    EXPECT_NE(overridden.out.find(",Ø315 mm,"), std::string::npos) << overridden.out;
}

// A steel main with copper connections, none below DN 15 but where a section says otherwise: the
// min size and the columns reach the report, the CSV and the JSON, and the command line's min size
// wins over the file's.
TEST(NetworkCli, TheMinSizeAndASectionsOwnSeriesReachEveryOutput)
{
    const std::string json = R"({"network": {"medium": "water", "temperature": 55, "max_gradient": 100,
        "min_size": "DN 25"}, "sections": [
        {"id": "P", "parent": "", "length": 10},
        {"id": "H1", "parent": "P", "length": 3, "flow_m3h": 0.05, "series": "copper"},
        {"id": "H2", "parent": "P", "length": 3, "flow_m3h": 0.05, "series": "copper", "min_size": "15x1"}]})";
    const std::vector<std::string> network = {"--network", "-", "--min-size", "DN 15"};
    const auto with = [&](std::string_view option) {
        std::vector<std::string> args = network;
        args.emplace_back(option);
        return args;
    };

    const ToolRun report = RunAsProcess(network, json);
    ASSERT_EQ(report.status, 0) << report.err;
    EXPECT_NE(report.out.find("\nMindestgröße: DN 15\n"), std::string::npos) << report.out;
    EXPECT_NE(report.out.find("\nTeilstrecke P: 100 l/h (99 kg/h), DN 15, "), std::string::npos) << report.out;
    EXPECT_NE(report.out.find("\nTeilstrecke H1: 50 l/h (49 kg/h), 22×1 mm, "), std::string::npos) << report.out;
    EXPECT_NE(report.out.find("\nTeilstrecke H2: 50 l/h (49 kg/h), 15×1 mm, "), std::string::npos) << report.out;

    const ToolRun csv = RunAsProcess(with("--csv"), json);
    ASSERT_EQ(csv.status, 0) << csv.err;
    EXPECT_TRUE(csv.out.starts_with("id,parent,length,flow_m3h,series,min_size,out_flow_m3h,")) << csv.out;
    EXPECT_NE(csv.out.find("\nH2,P,3,0.05,copper,15x1,0,0.01,15×1 mm,"), std::string::npos) << csv.out;

    const ToolRun out = RunAsProcess(with("--json"), json);
    ASSERT_EQ(out.status, 0) << out.err;
    const nlohmann::json figures = nlohmann::json::parse(out.out);
    EXPECT_EQ(figures["network"]["min_size"], "DN 15");
    EXPECT_EQ(figures["network"]["pipe_series"], "steel");
    EXPECT_EQ(figures["sections"][1]["size"], "22×1 mm");
    EXPECT_EQ(figures["sections"][1]["diameter"], 20.0);

    const ToolRun fromFile = RunAsProcess({"--network", "-", "--csv"}, json);
    ASSERT_EQ(fromFile.status, 0) << fromFile.err;
    EXPECT_NE(fromFile.out.find("\nP,,10,,,,0,0.03,DN 25,"), std::string::npos) << fromFile.out;
}

TEST(NetworkCli, CsvKeepsTheChosenSeparator)
{
    const ToolRun run = RunAsProcess({"--network", "-", "--csv", "--shape", "round", "--max-velocity", "4",
                                      "--separator", ";"},
                                     "id;parent;length;flow_ls\nF;;1,5;10\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.out.starts_with("id;parent;length;flow_ls;out_flow_m3h;out_flow_ls;out_size;")) << run.out;
    EXPECT_NE(run.out.find("\nF;;1,5;10;36;10,00;Ø63 mm;"), std::string::npos) << run.out;
}

// A spreadsheet's ';' file comes back as it went in, its mark and line ends kept, the figures with
// decimal commas; --decimal-point keeps their points, nothing else.
TEST(NetworkCli, ASemicolonFileComesBackInItsOwnStyle)
{
    const std::string file = "\xEF\xBB\xBFid;parent;length;flow_ls;room\r\n"
                             "F;;1,5;10;Raum 1.20\r\n";
    const std::vector<std::string> args = {"--network", "-", "--csv", "--shape", "round", "--max-velocity", "4"};
    const ToolRun run = RunAsProcess(args, file);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, "\xEF\xBB\xBFid;parent;length;flow_ls;room;out_flow_m3h;out_flow_ls;out_size;out_velocity;"
                       "out_gradient;out_friction_pa;out_fittings_pa;out_section_pa;out_path_pa;out_throttle_pa;"
                       "out_critical;warning\r\n"
                       "F;;1,5;10;Raum 1.20;36;10,00;Ø63 mm;3,21;3,19;4,8;0,0;4,8;4,8;0,0;1;\r\n");

    std::vector<std::string> withPoint = args;
    withPoint.emplace_back("--decimal-point");
    const ToolRun kept = RunAsProcess(withPoint, file);
    ASSERT_EQ(kept.status, 0) << kept.err;
    EXPECT_EQ(kept.out, "\xEF\xBB\xBFid;parent;length;flow_ls;room;out_flow_m3h;out_flow_ls;out_size;out_velocity;"
                        "out_gradient;out_friction_pa;out_fittings_pa;out_section_pa;out_path_pa;out_throttle_pa;"
                        "out_critical;warning\r\n"
                        "F;;1,5;10;Raum 1.20;36;10.00;Ø63 mm;3.21;3.19;4.8;0.0;4.8;4.8;0.0;1;\r\n");
}

// Each section's gradient is the one that --standard gives for its flow and size, to the last digit.
TEST(NetworkCli, EverySectionsGradientIsTheStandardSizesGradient)
{
    const ToolRun run = RunAsProcess({"--network", "-", "--shape", "round", "--max-velocity", "4", "--json"},
                                     std::string(kFan));
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json network = nlohmann::json::parse(run.out);
    ASSERT_EQ(network["sections"].size(), 5u);
    for (const nlohmann::json& section : network["sections"])
    {
        const ToolRun single = RunAsProcess({"--mode", "velocity", "--round", "--flow-m3h",
                                             section["flow_m3h"].dump(), "--diameter", section["diameter"].dump(),
                                             "--standard", "--json"});
        ASSERT_EQ(single.status, 0) << single.err;
        const nlohmann::json pipe = nlohmann::json::parse(single.out)["standard"]["pipe"];
        EXPECT_EQ(pipe["gradient"].dump(), section["gradient"].dump()) << section["id"];
        EXPECT_EQ(pipe["velocity"].dump(), section["velocity"].dump()) << section["id"];
        EXPECT_EQ(pipe["text"], section["size"]);
    }
}

// The schematic goes to its file beside the report; rsvg-convert renders it.
TEST(NetworkCli, TheSchematicIsWrittenAndRenders)
{
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "network_svg";
    std::filesystem::create_directories(folder);
    const std::filesystem::path svg = folder / "netz.svg";
    const std::filesystem::path png = folder / "netz.png";
    std::filesystem::remove(svg);
    std::filesystem::remove(png);
    const ToolRun run = RunAsProcess({"--network", "-", "--shape", "round", "--max-velocity", "4", "--svg",
                                      svg.string()},
                                     std::string(kFan));
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_TRUE(std::filesystem::exists(svg));
    EXPECT_EQ(std::system(("rsvg-convert -o '" + png.string() + "' '" + svg.string() + "'").c_str()), 0);
    ASSERT_TRUE(std::filesystem::exists(png));
    std::ifstream image(png, std::ios::binary);
    std::string magic(8, '\0');
    image.read(magic.data(), 8);
    EXPECT_EQ(magic, "\x89PNG\r\n\x1a\n");

    const ToolRun unwritable = RunAsProcess({"--network", "-", "--shape", "round", "--max-velocity", "4", "--svg",
                                             (folder / "missing" / "netz.svg").string()},
                                            std::string(kFan));
    EXPECT_EQ(unwritable.status, 1);
    EXPECT_TRUE(unwritable.err.starts_with("talvoro-calc: --svg: cannot write ")) << unwritable.err;
}

// A drawing that cannot be written whole, here cut off by a limit on the size of files, leaves
// the old one as it was and nothing beside it.
TEST(NetworkCli, ASchematicCutOffKeepsTheOldOne)
{
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "network_svg_kept";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::filesystem::path network = folder / "netz.csv";
    const std::filesystem::path svg = folder / "netz.svg";
    const std::filesystem::path err = folder / "err.txt";
    std::ofstream(network, std::ios::binary) << kFan;
    std::ofstream(svg, std::ios::binary) << "old";
    // 512 bytes; SIGXFSZ ignored, so that the write fails instead of ending the process.
    const std::string command = "ulimit -f 1; trap '' XFSZ; '" + std::string(TALVORO_CALC_PATH) + "' --network '" +
                                network.string() + "' --shape round --max-velocity 4 --svg '" + svg.string() +
                                "' > /dev/null 2> '" + err.string() + "'";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 1);
    std::ifstream errFile(err);
    const std::string message((std::istreambuf_iterator<char>(errFile)), std::istreambuf_iterator<char>());
    EXPECT_EQ(message, "talvoro-calc: --svg: cannot write '" + svg.string() + "': " + std::strerror(EFBIG) + "\n");
    std::ifstream svgFile(svg);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(svgFile)), std::istreambuf_iterator<char>()), "old");
    std::set<std::string> names;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    EXPECT_EQ(names, (std::set<std::string>{"err.txt", "netz.csv", "netz.svg"}));
    std::filesystem::remove_all(folder);
}

// A spreadsheet's CSV in Windows-1252: its letters come out as UTF-8, told apart, and read back.
TEST(NetworkCli, AWindows1252FileIsReadAsSuchAndSaidSo)
{
    const std::vector<std::string> args = {"--network", "-", "--json", "--shape", "round", "--max-velocity", "4"};
    const ToolRun run = RunAsProcess(args, "id,parent,length,flow_m3h\nB\xFCro,,4,\nB\xE4ro,B\xFCro,3,400\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "talvoro-calc: warning: the file is not UTF-8: read as Windows-1252\n");
    const nlohmann::json sections = nlohmann::json::parse(run.out).at("sections");
    ASSERT_EQ(sections.size(), 2u);
    EXPECT_EQ(sections[0].at("id"), "Büro");
    EXPECT_EQ(sections[1].at("id"), "Bäro");
    EXPECT_EQ(sections[1].at("parent"), "Büro");

    const ToolRun back = RunAsProcess(args, run.out);
    ASSERT_EQ(back.status, 0) << back.err;
    EXPECT_EQ(back.err, "");
    EXPECT_EQ(back.out, run.out);
}
} // namespace
