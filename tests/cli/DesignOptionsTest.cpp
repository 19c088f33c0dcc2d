// The design figures of talvoro-calc: one calculation's JSON and text per option, a batch's columns,
// the listing of a series, and the usage errors of the new options.
#include "ToolRun.h"

#include "formats/CsvReader.h"
#include "design/HeatOutput.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace
{
// Parsed keeping the order of the members, which the output fixes.
using json = nlohmann::ordered_json;

// 2000 m³/h of air at 4 m/s beside a 300 mm side: a 463 × 300 mm duct and a Ø421 mm pipe.
const std::vector<std::string> kWorkedExample = {"--flow-m3h", "2000", "--velocity", "4", "--side2", "300"};

// The list is taken by value, so shared constants such as kWorkedExample stay as they are for the
// next test. The additions go to the end, so an option that has a value must bring both in the
// same list.
std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more)
{
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// The tests use this for calculations that must succeed, since a status other than 0 or a single
// byte on the error stream fails the test. It uses EXPECT because gtest's ASSERT macros need a
// function that returns void. After a failed run the code therefore still reaches json::parse,
// which throws if the output is empty or not JSON; gtest reports that as a failure too.
json RunJson(const std::vector<std::string>& args)
{
    const ToolRun run = RunInProcess(With(args, {"--json"}));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    return json::parse(run.out);
}

// Gives the names in the order in which they stand in the output, because ordered_json does not
// sort them. Comparing the result with a list thus checks names, order and completeness at once: a
// member added, dropped or moved fails the test.
std::vector<std::string> KeysOf(const json& object)
{
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items())
        keys.push_back(key);
    return keys;
}

// getline drops the line break, and a line break at the very end adds no empty line, so the size
// of the result is the number of lines printed. An empty line in the middle does count and shifts
// the indices after it.
std::vector<std::string> LinesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

TEST(DesignOptions, WithoutThemTheObjectHasOnlyTheDialogsMembers)
{
    EXPECT_EQ(KeysOf(RunJson(kWorkedExample)), (std::vector<std::string>{"fields", "results", "values"}));
}

// d = 2 · 462.96 · 300 / 762.96 = 364.08 mm, Re = 0.36408 m · 4 m/s / 15.015e-6 m²/s = 96990,
// ρv²/2 = 1.204741 · 16 / 2 = 9.6379 Pa.
TEST(DesignOptions, DetailsGiveTheFiguresBehindBothGradients)
{
    // The result is kept in a named variable because the references taken below point into it. A
    // reference into the temporary that RunJson returns would dangle after the statement.
    const json result = RunJson(With(kWorkedExample, {"--details"}));
    EXPECT_EQ(KeysOf(result), (std::vector<std::string>{"fields", "results", "values", "details"}));
    const json& duct = result.at("details").at("duct");
    EXPECT_EQ(KeysOf(duct), (std::vector<std::string>{"hydraulic_diameter_mm", "reynolds", "friction_factor", "regime",
                                                      "dynamic_pressure_pa", "density_kg_m3",
                                                      "kinematic_viscosity_m2_s", "roughness_mm"}));
    EXPECT_NEAR(duct.at("hydraulic_diameter_mm").get<double>(), 364.078, 0.001);
    EXPECT_NEAR(duct.at("reynolds").get<double>(), 96990.39, 0.01);
    EXPECT_EQ(duct.at("regime"), "colebrook");
    EXPECT_NEAR(duct.at("dynamic_pressure_pa").get<double>(), 9.63792, 0.00001);
    EXPECT_NEAR(duct.at("density_kg_m3").get<double>(), 1.204741, 0.000001);
    // Viscosity and roughness are compared exactly, unlike the computed figures around them: they
    // must come through the JSON text without losing a digit.
    EXPECT_EQ(duct.at("kinematic_viscosity_m2_s").get<double>(), 15.015e-6);
    EXPECT_EQ(duct.at("roughness_mm").get<double>(), 0.15);
    // The pipe has the area of the flow at 4 m/s: 0.55556 m³/s / 4 m/s = 0.138889 m², and √(4 ·
    // 0.138889 / π) = 0.420522 m. In a round section the hydraulic diameter is the diameter
    // itself.
    EXPECT_NEAR(result.at("details").at("pipe").at("hydraulic_diameter_mm").get<double>(), 420.522, 0.001);
}

TEST(DesignOptions, DetailsAreNullWhereNoGradientIsComputedAndHaveNoFactorAtRest)
{
    // The flow mode gets a velocity and side 2, but neither side 1 nor a diameter, so duct and
    // pipe both lack a size to compute a gradient for.
    const json none = RunJson({"--mode", "flow", "--velocity", "3", "--side2", "200", "--details"});
    // at() throws when the member is missing, so this also demands that "duct" is there. Null and
    // absent are different answers.
    EXPECT_TRUE(none.at("details").at("duct").is_null());
    EXPECT_TRUE(none.at("details").at("pipe").is_null());

    // Here the duct has both sides and merely stands still. Its details are therefore an object
    // with a Reynolds number of 0, and only the figures that have no meaning without flow are
    // null; a laminar factor of 64/Re would divide by zero.
    const json rest = RunJson({"--mode", "flow", "--velocity", "0", "--side1", "400", "--side2", "200", "--details"});
    const json& duct = rest.at("details").at("duct");
    EXPECT_EQ(duct.at("reynolds").get<double>(), 0.0);
    EXPECT_TRUE(duct.at("friction_factor").is_null());
    EXPECT_TRUE(duct.at("regime").is_null());
}

// 0.5556 m³/s through 0.5 × 0.3 m² is 3.7037 m/s, through π/4 · 0.45² m² 3.4931 m/s.
TEST(DesignOptions, StandardGivesTheWorkedExamplesSizesWithVelocityAndGradient)
{
    // Initialising a json value, not a reference, copies the member out of the temporary, so it
    // outlives this statement. The references below point into that copy.
    const json standard = RunJson(With(kWorkedExample, {"--standard"})).at("standard");
    const json& duct = standard.at("duct");
    EXPECT_EQ(KeysOf(duct), (std::vector<std::string>{"series", "side1", "side2", "velocity", "gradient", "text"}));
    EXPECT_EQ(duct.at("series"), "rect");
    EXPECT_EQ(duct.at("side1").get<double>(), 500.0);
    EXPECT_EQ(duct.at("side2").get<double>(), 300.0);
    EXPECT_NEAR(duct.at("velocity").get<double>(), 3.703704, 0.000001);
    // The 463 mm side goes up to 500 mm, so the air runs slower than the 4 m/s asked for and the
    // gradient falls, from some 0.53 Pa/m in the exact duct to 0.44 Pa/m.
    EXPECT_NEAR(duct.at("gradient").get<double>(), 0.443527, 0.000001);
    EXPECT_EQ(duct.at("text"), "(500×300) mm");
    const json& pipe = standard.at("pipe");
    EXPECT_EQ(KeysOf(pipe),
              (std::vector<std::string>{"series", "nominal", "diameter", "velocity", "gradient", "text"}));
    // No pipe series is named here, and air gets the round one. Water without a named series gets
    // steel, as the next test shows.
    EXPECT_EQ(pipe.at("series"), "round");
    EXPECT_EQ(pipe.at("nominal"), "450");
    EXPECT_EQ(pipe.at("diameter").get<double>(), 450.0);
    EXPECT_NEAR(pipe.at("velocity").get<double>(), 3.493113, 0.000001);
    EXPECT_EQ(pipe.at("text"), "Ø450 mm");
}

TEST(DesignOptions, StandardOfWaterHasNoDuctAndTakesTheChosenPipeSeries)
{
    // 1 l/s through a 30 mm bore. The standard size is the next one up: DN 32 with its 36 mm bore
    // in steel, 35×1.5 in copper. Names and bores differ, which is why the output carries both a
    // nominal size and a diameter.
    const std::vector<std::string> water = {"--mode", "velocity", "--medium", "water", "--temperature", "60",
                                            "--round", "--flow-ls", "1", "--litres", "--diameter", "30", "--standard"};
    const json steel = RunJson(water).at("standard");
    EXPECT_TRUE(steel.at("duct").is_null());
    EXPECT_EQ(steel.at("pipe").at("series"), "steel");
    EXPECT_EQ(steel.at("pipe").at("text"), "DN 32");
    EXPECT_EQ(steel.at("pipe").at("diameter").get<double>(), 36.0);

    // The option is added behind the same arguments, so the change of series is the only
    // difference between the two runs.
    const json copper = RunJson(With(water, {"--pipe-series", "copper"})).at("standard");
    EXPECT_EQ(copper.at("pipe").at("nominal"), "35×1.5");
    EXPECT_EQ(copper.at("pipe").at("text"), "35×1.5 mm");
}

TEST(DesignOptions, StandardIsNullBeyondTheSeries)
{
    // 200000 m³/h is 55.6 m³/s, which at 4 m/s needs 13.9 m². That is a pipe of some 4.2 m, far
    // past the 1250 mm with which the round series ends, and beside 300 mm a side of some 46 m.
    // The run still ends with status 0, which RunJson checks: a missing standard size is a result,
    // not an error.
    const json standard = RunJson({"--flow-m3h", "200000", "--velocity", "4", "--side2", "300", "--standard"})
                              .at("standard");
    EXPECT_TRUE(standard.at("duct").is_null());
    EXPECT_TRUE(standard.at("pipe").is_null());
}

// The worked example's pipe has some 0.44 Pa/m and its duct 0.53 Pa/m. A target of 1 Pa/m allows
// more, so both sizes must come out below the 421 mm and 463 mm that 4 m/s gives. The lower bounds
// of 300 mm catch a search that runs off to sizes far too small.
TEST(DesignOptions, TargetGivesSizesThatMeetTheGradient)
{
    const json target = RunJson(With(kWorkedExample, {"--target-gradient", "1"})).at("target");
    EXPECT_EQ(KeysOf(target),
              (std::vector<std::string>{"gradient", "diameter", "side1", "standard_pipe", "standard_duct"}));
    EXPECT_EQ(target.at("gradient").get<double>(), 1.0);
    EXPECT_GT(target.at("diameter").get<double>(), 300.0);
    EXPECT_LT(target.at("diameter").get<double>(), 421.0);
    EXPECT_GT(target.at("side1").get<double>(), 300.0);
    EXPECT_LT(target.at("side1").get<double>(), 463.0);
    // The standard size is at least as large as the exact one, and a larger section lowers the
    // gradient at the same flow. The target is therefore an upper bound here, not a value to be
    // hit.
    EXPECT_LE(target.at("standard_pipe").at("gradient").get<double>(), 1.0);
    EXPECT_EQ(target.at("standard_pipe").at("text"), "Ø400 mm");
    EXPECT_LE(target.at("standard_duct").at("gradient").get<double>(), 1.0);
    EXPECT_EQ(target.at("standard_duct").at("text"), "(400×300) mm");
}

// A flow of zero, and a flow beyond a double's range, which is read as infinite: no size, and a
// sentence that says why.
TEST(DesignOptions, TargetThatNoSizeMeetsIsNullAndSaidSoInTheText)
{
    struct Case
    {
        // Passed on as typed and also used to tell the two cases apart below, so a change of the
        // text "1e400" has to be made in both places.
        const char* szFlow;
        std::string_view reason;
    };
    for (const Case& c : {Case{"0", "Ohne Volumenstrom hat jede Größe das Druckgefälle 0."},
                          Case{"1e400", "Für einen Volumenstrom, der keine endliche Zahl ist, lässt sich keine Größe "
                                        "bestimmen."}})
    {
        // Mode and both sides are given, so that the duct has a side 2 beside which side 1 could
        // be sized. Only the flow stands in the way of an answer.
        const std::vector<std::string> args = {"--mode",  "velocity", "--flow-m3h", c.szFlow,           "--side1",
                                               "300",     "--side2",  "200",        "--target-gradient", "1"};
        const json target = RunJson(args).at("target");
        EXPECT_TRUE(target.at("diameter").is_null()) << c.szFlow;
        EXPECT_TRUE(target.at("side1").is_null()) << c.szFlow;
        // At rest every size stays within the target; an infinite flow exceeds it in every size.
        EXPECT_EQ(target.at("standard_pipe").is_null(), std::string_view(c.szFlow) == "1e400") << c.szFlow;
        // The same arguments without --json give the text. The JSON has null for the size, and
        // only the text is checked for the reason.
        const ToolRun run = RunInProcess(args);
        // The line break at the end pins the sentence to the whole rest of the line, so a size or
        // a unit printed after it would fail the test.
        EXPECT_NE(run.out.find("Durchmesser für das Ziel: " + std::string(c.reason) + "\n"), std::string::npos)
            << run.out;
        EXPECT_NE(run.out.find("Kanalseite 1 für das Ziel: " + std::string(c.reason) + "\n"), std::string::npos)
            << run.out;
    }
}

// 30 m with Σζ = 2.5 at the duct's gradient and ρv²/2 = 9.6379 Pa.
TEST(DesignOptions, RunAddsFrictionAndFittingsOfDuctAndPipe)
{
    // The coefficient is typed with a decimal comma and must be read as 2.5. The details are asked
    // for only to have the dynamic pressure for the check of the fittings.
    const json result = RunJson(With(kWorkedExample, {"--length", "30", "--zeta", "2,5", "--details"}));
    const json& duct = result.at("run").at("duct");
    EXPECT_EQ(KeysOf(duct), (std::vector<std::string>{"length_m", "zeta", "friction_pa", "fittings_pa", "total_pa"}));
    EXPECT_EQ(duct.at("length_m").get<double>(), 30.0);
    EXPECT_EQ(duct.at("zeta").get<double>(), 2.5);
    // The expected value is built from the gradient in the same output, so the run must use the
    // unrounded gradient. EXPECT_DOUBLE_EQ leaves room for the last few bits only.
    EXPECT_DOUBLE_EQ(duct.at("friction_pa").get<double>(), 30.0 * result.at("values").at("gradient_duct").get<double>());
    EXPECT_DOUBLE_EQ(duct.at("fittings_pa").get<double>(),
                     2.5 * result.at("details").at("duct").at("dynamic_pressure_pa").get<double>());
    // The sum for the duct is 15.92 Pa of friction + 24.09 Pa of fittings. The pipe carries the
    // same 4 m/s and so has the same 24.09 Pa of fittings; its lower gradient alone brings it to
    // 37.43 Pa.
    EXPECT_NEAR(duct.at("total_pa").get<double>(), 40.011, 0.001);
    EXPECT_NEAR(result.at("run").at("pipe").at("total_pa").get<double>(), 37.432, 0.001);
}

TEST(DesignOptions, RunIsNullWhereNoGradientIsComputed)
{
    // A length without a gradient gives no pressure loss. The "run" member is there all the same,
    // with null for both halves, so a reader of the JSON need not ask first whether it exists.
    const json run = RunJson({"--mode", "flow", "--velocity", "3", "--side2", "200", "--length", "10"}).at("run");
    EXPECT_TRUE(run.at("duct").is_null());
    EXPECT_TRUE(run.at("pipe").is_null());
}

// 12 kW at ΔT = 20 K in water at 70 °C: some 0.53 m³/h, which the m³/h field shows as "1".
TEST(DesignOptions, HeatOutputGivesTheFlowAtFullPrecision)
{
    // There is no flow option among these arguments, because the heat output supplies the flow.
    // Giving both is a usage error, tested further down.
    const std::vector<std::string> heating = {"--mode", "velocity", "--medium", "water", "--temperature", "70",
                                              "--round", "--diameter", "30", "--heat-output", "12",
                                              "--temperature-difference", "20"};
    const std::optional<HeatFlow> flow = FlowForHeatOutput(12.0, 20.0, 70.0);
    // ASSERT, not EXPECT: the optional is dereferenced below, which must not happen when it is
    // empty.
    ASSERT_TRUE(flow.has_value());

    const json m3h = RunJson(heating);
    // Compared exactly with the library's own result. The field shows the flow rounded to "1", and
    // a calculation that read the field back would work with nearly twice the 0.528 m³/h.
    EXPECT_EQ(m3h.at("values").at("flow_m3h").get<double>(), flow->dFlowM3h);
    EXPECT_EQ(m3h.at("fields").at("flow_m3h"), "1");
    EXPECT_EQ(m3h.at("fields").at("flow_ls"), "0.15");
    const json& heat = m3h.at("heat");
    EXPECT_EQ(KeysOf(heat),
              (std::vector<std::string>{"output_kw", "temperature_difference_k", "specific_heat_kj_kgk"}));
    EXPECT_EQ(heat.at("output_kw").get<double>(), 12.0);
    EXPECT_EQ(heat.at("temperature_difference_k").get<double>(), 20.0);
    EXPECT_EQ(heat.at("specific_heat_kj_kgk").get<double>(), flow->dSpecificHeat);

    const json ls = RunJson(With(heating, {"--litres"}));
    EXPECT_EQ(ls.at("values").at("flow_ls").get<double>(), flow->dFlowLs);
}

TEST(DesignOptions, TextLinesFollowTheDialogsLines)
{
    // The run without design options gives the text that the second run must repeat before its own
    // lines.
    const ToolRun plain = RunInProcess(kWorkedExample);
    const ToolRun design = RunInProcess(With(kWorkedExample, {"--standard", "--length", "30", "--zeta", "2.5"}));
    ASSERT_EQ(design.status, 0) << design.err;
    // The comparison below cuts the output at the length of the plain text. That is only
    // meaningful if the output starts with it, and substr would throw if the output were shorter,
    // so the test stops here on a mismatch.
    ASSERT_TRUE(design.out.starts_with(plain.out));
    EXPECT_EQ(LinesOf(design.out.substr(plain.out.size())),
              (std::vector<std::string>{
                  "Normgröße Kanal: (500×300) mm bei 3.70 m/s = 0.44 Pa/m",
                  "Normgröße Rohr: Ø450 mm bei 3.49 m/s = 0.32 Pa/m",
                  "Druckverlust der Strecke Kanal: 40.01 Pa (30 m: 15.92 Pa, Σζ = 2.5: 24.09 Pa)",
                  "Druckverlust der Strecke Rohr: 37.43 Pa (30 m: 13.34 Pa, Σζ = 2.5: 24.09 Pa)",
              }));
}

// Water is sized in pipes: its text leaves out every duct line (the JSON keeps its members), and a heat
// output's flow is shown in m³/h and l/s. 12 kW at ΔT = 20 K at 70 °C: 0.528 m³/h = 0.147 l/s.
TEST(DesignOptions, WatersTextShowsThePipeOnlyAndTheHeatOutputsFlow)
{
    const std::vector<std::string> args = {"--mode", "velocity", "--medium", "water", "--temperature", "70",
                                           "--round", "--diameter", "30", "--heat-output", "12",
                                           "--temperature-difference", "20",
                                           "--details", "--standard", "--target-gradient", "100", "--length", "10"};
    const ToolRun run = RunInProcess(args);
    ASSERT_EQ(run.status, 0) << run.err;
    // Labels are searched without any figures, so a duct line is found whatever value it would
    // show.
    for (const char* szDuctLine : {"Hydraulischer Durchmesser Kanal:", "Reynolds-Zahl Kanal:", "Rohrreibungszahl Kanal:",
                                   "Staudruck Kanal:", "Normgröße Kanal:", "Kanalseite 1 für das Ziel:",
                                   "Normgröße Kanal für das Ziel:", "Druckverlust der Strecke Kanal:"})
        EXPECT_EQ(run.out.find(szDuctLine), std::string::npos) << szDuctLine << "\n" << run.out;
    // The line break in front ties each label to the start of a line, so a longer line that merely
    // contains the words does not count.
    for (const char* szPipeLine : {"\nHydraulischer Durchmesser Rohr: ", "\nNormgröße Rohr: DN ",
                                   "\nZiel-Druckgefälle: 100.00 Pa/m\n", "\nDruckverlust der Strecke Rohr: ",
                                   "\nVolumenstrom der Wärmeleistung: 0.528 m³/h = 0.147 l/s\n"})
        EXPECT_NE(run.out.find(szPipeLine), std::string::npos) << szPipeLine << "\n" << run.out;

    const json result = RunJson(args);
    // Only the presence of the key is checked here, so the member may be null or an object. For
    // the standard size the test goes further and demands null.
    EXPECT_TRUE(result.at("details").contains("duct"));
    EXPECT_TRUE(result.at("standard").at("duct").is_null());
    EXPECT_TRUE(result.at("run").contains("duct"));
}

// The three cases in which the companion once disagreed: talvoro-calc's figures, or its message.
TEST(DesignOptions, CasesOnceMisreadGiveTheseFiguresOrMessages)
{
    // Side 2 is typed as 200,6 and shown as 201 mm. Side 1 must be sized beside the 201 mm, so
    // that the two sides printed belong together.
    const ToolRun halfMillimetre = RunInProcess({"--mode", "velocity", "--flow-m3h", "1000", "--side1", "300",
                                                 "--side2", "200,6", "--target-gradient", "1"});
    EXPECT_NE(halfMillimetre.out.find("\nKanalseite 2: 201 mm\n"), std::string::npos) << halfMillimetre.out;
    EXPECT_NE(halfMillimetre.out.find("\nKanalseite 1 für das Ziel: 318 mm\n"), std::string::npos)
        << "sized for the side 2 shown\n" << halfMillimetre.out;

    const ToolRun water = RunInProcess({"--medium", "water", "--mode", "velocity", "--flow-m3h", "10", "--side1",
                                        "30", "--side2", "20", "--target-gradient", "100"});
    // A duct size is printed in brackets, as in "(400×300) mm", so the opening bracket after the
    // label is enough to recognise a duct line.
    EXPECT_EQ(water.out.find("für das Ziel: ("), std::string::npos) << "no duct for water\n" << water.out;
    EXPECT_NE(water.out.find("\nDurchmesser für das Ziel: "), std::string::npos) << water.out;

    for (const auto& [option, text] : {std::pair<std::string, std::string>{"--target-gradient", "-1"},
                                       {"--length", "10 m"},
                                       {"--heat-output", "-5"}})
    {
        const ToolRun refused =
            RunInProcess({"--medium", "water", "--mode", "velocity", "--round", "--diameter", "30", option, text,
                          "--temperature-difference", "20"});
        EXPECT_EQ(refused.status, 2) << option;
        EXPECT_EQ(refused.out, "") << option;
    }
}

TEST(DesignBatch, AValueOutsideItsRangeIsTheRowsError)
{
    const ToolRun run = RunInProcess({"--batch", "-"}, "flow_m3h,velocity,side2,length\n2000,4,300,30\n2000,4,300,1e308\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("line 3, column length: '1e308': Länge: außerhalb von 0 bis 100000 m"), std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("(30 m: 15.92 Pa"), std::string::npos) << "the row before is calculated\n" << run.out;
}

TEST(DesignOptions, DetailsTextNamesReynoldsNumberAndFrictionFactor)
{
    const ToolRun run = RunInProcess(With(kWorkedExample, {"--details"}));
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = LinesOf(run.out);
    // Twelve lines of the plain text, then eleven of details: indices 12 to 15 for the duct, 16 to
    // 19 for the pipe, 20 to 22 for the figures both share. The test stops on another count,
    // because the indices below would otherwise miss their lines or reach past the end.
    ASSERT_EQ(lines.size(), 12u + 11u);
    EXPECT_EQ(lines[12], "Hydraulischer Durchmesser Kanal: 364.1 mm");
    EXPECT_EQ(lines[13], "Reynolds-Zahl Kanal: 96990");
    EXPECT_EQ(lines[14], "Rohrreibungszahl Kanal: 0.02004, turbulent (Colebrook-White)");
    EXPECT_EQ(lines[15], "Staudruck Kanal: 9.64 Pa");
    EXPECT_EQ(lines[20], "Dichte: 1.205 kg/m³");
    // The JSON gives 15.015e-6 m²/s for the same figure; the text uses mm²/s, a million times the
    // number.
    EXPECT_EQ(lines[21], "Kinematische Viskosität: 15.015 mm²/s");
    EXPECT_EQ(lines[22], "Rauigkeit: 0.15 mm");
}

// One faulty command line and its message. The message stands without the program's name in front
// and the line break at the end, which the test adds.
struct UsageCase
{
    // Becomes part of the gtest name, so it must be unique within the suite and hold only letters,
    // digits and underscores.
    const char* szName;
    std::vector<std::string> args;
    std::string error;
};

// gtest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// UsageCase. Without it a failure would show the parameter as raw bytes.
void PrintTo(const UsageCase& c, std::ostream* pStream)
{
    *pStream << c.szName;
}

class DesignUsageError : public testing::TestWithParam<UsageCase>
{
};

// The error stream is compared as a whole, so a second message or a usage text after the first
// line would fail. Output must be empty, so that a script never takes a refused call for a result.
TEST_P(DesignUsageError, EndsWithStatusTwoAndOneLine)
{
    const ToolRun run = RunInProcess(GetParam().args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "talvoro-calc: " + GetParam().error + "\n");
}

// Medium, mode and pipe for the heat output cases, without a flow, so each case can add exactly
// the combination that is wrong.
const std::vector<std::string> kWater = {"--medium", "water", "--mode", "velocity", "--round", "--diameter", "30"};

// Each case but for its one fault should be acceptable: HeatOfAir, for instance, gives the
// difference too, so only the medium is left to object to. Numbers fail in two ways. "1 Pa/m" and
// the empty text are no numbers; 1e400 is one, though beyond a double, and is reported as out of
// range. Values are quoted as typed, comma included, except control bytes: the escape byte must
// appear as the four visible characters \x1b, so that a terminal does not act on it.
INSTANTIATE_TEST_SUITE_P(
    Cli, DesignUsageError,
    testing::Values(
        UsageCase{"HeatWithoutDifference", With(kWater, {"--heat-output", "10"}),
                  "--heat-output needs --temperature-difference"},
        UsageCase{"DifferenceWithoutHeat", With(kWater, {"--temperature-difference", "20"}),
                  "--temperature-difference needs --heat-output"},
        UsageCase{"HeatOfAir", {"--heat-output", "10", "--temperature-difference", "20"},
                  "--heat-output is for water only"},
        UsageCase{"HeatAndFlow", With(kWater, {"--heat-output", "10", "--temperature-difference", "20", "--flow-m3h", "1"}),
                  "--heat-output cannot be combined with --flow-m3h: it gives the flow"},
        UsageCase{"HeatInFlowMode",
                  {"--medium", "water", "--mode", "flow", "--heat-output", "10", "--temperature-difference", "20"},
                  "--heat-output gives the flow, which the flow mode computes; use the velocity or dimensions mode"},
        UsageCase{"ZeroDifference", With(kWater, {"--heat-output", "10", "--temperature-difference", "0"}),
                  "--temperature-difference: '0': Spreizung ΔT: außerhalb von 0.1 bis 100 K"},
        UsageCase{"HugeHeatOutput", With(kWater, {"--heat-output", "1e300", "--temperature-difference", "20"}),
                  "--heat-output: '1e300': Wärmeleistung: außerhalb von 0 bis 100000 kW"},
        UsageCase{"HugeLength", {"--length", "1e308"}, "--length: '1e308': Länge: außerhalb von 0 bis 100000 m"},
        UsageCase{"HugeZeta", {"--zeta", "1000.5"}, "--zeta: '1000.5': Σζ: außerhalb von 0 bis 1000"},
        UsageCase{"HugeTarget", {"--target-gradient", "1e308"},
                  "--target-gradient: '1e308': Ziel-Druckgefälle: außerhalb von 0.001 bis 100000 Pa/m"},
        UsageCase{"TinyTarget", {"--target-gradient", "0,0001"},
                  "--target-gradient: '0,0001': Ziel-Druckgefälle: außerhalb von 0.001 bis 100000 Pa/m"},
        UsageCase{"RectIsNoPipeSeries", {"--pipe-series", "rect"},
                  "--pipe-series: unknown pipe series 'rect'; use steel, copper or round"},
        UsageCase{"ControlBytesInASeries", {"--pipe-series", "st\x1b[2Jeel"},
                  "--pipe-series: unknown pipe series 'st\\x1b[2Jeel'; use steel, copper or round"},
        UsageCase{"TargetNotANumber", {"--target-gradient", "1 Pa/m"},
                  "--target-gradient: '1 Pa/m': Ziel-Druckgefälle: keine Zahl (0.001 bis 100000 Pa/m)"},
        UsageCase{"NegativeLength", {"--length", "-3"}, "--length: '-3': Länge: außerhalb von 0 bis 100000 m"},
        UsageCase{"LengthBeyondDoubles", {"--length", "1e400"}, "--length: '1e400': Länge: außerhalb von 0 bis 100000 m"},
        UsageCase{"EmptyZeta", {"--zeta="}, "--zeta: '': Σζ: keine Zahl (0 bis 1000)"},
        UsageCase{"ListingWithACalculation", {"--list-series", "steel", "--flow-m3h", "10"},
                  "--list-series cannot be combined with --flow-m3h"},
        UsageCase{"ListingWithABatch", {"--list-series", "steel", "--batch", "-"},
                  "--list-series cannot be combined with --batch"},
        UsageCase{"UnknownSeries", {"--list-series", "brass"},
                  "--list-series: unknown series 'brass'; use rect, round, steel or copper"},
        UsageCase{"BatchWithDetails", {"--batch", "-", "--details"}, "--batch cannot be combined with --details"}),
    [](const testing::TestParamInfo<UsageCase>& info) { return std::string(info.param.szName); });

TEST(ListSeries, GivesOneSizeALineAndJsonAscending)
{
    const ToolRun text = RunInProcess({"--list-series", "steel"});
    ASSERT_EQ(text.status, 0) << text.err;
    const std::vector<std::string> lines = LinesOf(text.out);
    ASSERT_EQ(lines.size(), 12u);
    // Name and size in millimetres are parted by a tab, because a name such as "DN 10" has a blank
    // in it.
    EXPECT_EQ(lines.front(), "DN 10\t12.6");
    EXPECT_EQ(lines.back(), "DN 150\t155.1");

    // The name is given in capitals to check that case does not matter. Elsewhere in the tests
    // series names are in small letters.
    const ToolRun listing = RunInProcess({"--list-series", "ROUND", "--json"});
    ASSERT_EQ(listing.status, 0) << listing.err;
    const json sizes = json::parse(listing.out);
    ASSERT_TRUE(sizes.is_array());
    // The nominal size is text and the size a number, even where both read 63. The brackets around
    // the expected object keep the macro from splitting it at its commas.
    EXPECT_EQ(sizes.front(), (json{{"nominal", "63"}, {"size", 63.0}}));
    EXPECT_EQ(sizes.back(), (json{{"nominal", "1250"}, {"size", 1250.0}}));
    // Strictly ascending, so a size listed twice fails as well.
    for (std::size_t i = 1; i < sizes.size(); ++i)
        EXPECT_LT(sizes[i - 1].at("size").get<double>(), sizes[i].at("size").get<double>());
}

TEST(DesignBatch, CsvAddsThePiecesColumnsBeforeErrorAndWarning)
{
    // Nine columns. The coefficient "2,5" is in quotes because its comma would otherwise start a
    // new field. Row a asks for everything, row b switches the standard size off with 0 and leaves
    // the run empty, and row c has a heat output without its temperature difference.
    const std::string input = "id,flow_m3h,velocity,side2,standard,length,zeta,medium,heat_output\n"
                              "a,2000,4,300,1,30,\"2,5\",,\n"
                              "b,2000,4,300,0,,,,\n"
                              "c,2000,4,300,,,,,10\n";
    const ToolRun run = RunInProcess({"--batch", "-"}, input);
    EXPECT_EQ(run.status, 1);
    std::istringstream out(run.out);
    CsvReader reader(out);
    CsvRecord header;
    ASSERT_TRUE(reader.Next(header));
    // Nine columns of input, twelve of plain results, seven for the design figures, then error and
    // warning: 30 in all. The test stops on another count, since the positions below are reckoned
    // from the end.
    ASSERT_EQ(header.fields.size(), 9u + 12u + 7u + 2u);
    // The last ten start with out_side_ratio, the final plain result, which shows that the seven
    // new columns follow it directly.
    const std::vector<std::string_view> added(header.fields.end() - 10, header.fields.end());
    EXPECT_EQ(added, (std::vector<std::string_view>{"out_side_ratio", "out_standard_duct", "out_standard_pipe",
                                                    "out_run_duct", "out_run_pipe", "out_heat_output",
                                                    "out_specific_heat", "out_heat_flow", "error", "warning"}));
    // Index 21, out_standard_duct. Counted from there, +2 is out_run_duct, +4 out_heat_output and
    // +7 error.
    const std::size_t first = header.fields.size() - 9;

    CsvRecord a;
    ASSERT_TRUE(reader.Next(a));
    EXPECT_EQ(a.fields[first], "(500×300) mm bei 3.70 m/s = 0.44 Pa/m");
    EXPECT_EQ(a.fields[first + 2], "40.01 Pa (30 m: 15.92 Pa, Σζ = 2.5: 24.09 Pa)");
    EXPECT_EQ(a.fields[first + 4], "");
    EXPECT_EQ(a.fields[first + 7], "");

    CsvRecord b;
    ASSERT_TRUE(reader.Next(b));
    // An empty field, not a 0 or a dash, stands for a figure that was not asked for.
    EXPECT_EQ(b.fields[first], "");
    EXPECT_EQ(b.fields[first + 2], "");

    CsvRecord c;
    ASSERT_TRUE(reader.Next(c));
    EXPECT_EQ(c.fields[first + 7], "line 4: heat_output needs temperature_difference");
}

TEST(DesignBatch, JsonLinesCarryTheSameMembersAsOneCalculation)
{
    // With a single row the whole output is one JSON document and can be parsed at once. A second
    // row would be a second document, at which json::parse throws.
    const ToolRun run = RunInProcess({"--batch", "-", "--json"},
                                     "flow_m3h,velocity,side2,details,target_gradient\n2000,4,300,yes,1\n");
    ASSERT_EQ(run.status, 0) << run.err;
    json row = json::parse(run.out);
    const json single = RunJson(With(kWorkedExample, {"--details", "--target-gradient", "1"}));
    // Equality of ordered_json covers the order of the members and the exact numbers, so batch and
    // single calculation must agree to the last digit.
    EXPECT_EQ(row.at("details"), single.at("details"));
    EXPECT_EQ(row.at("target"), single.at("target"));
}
} // namespace
