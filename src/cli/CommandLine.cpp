#include "cli/CommandLine.h"

#include "formats/QuotedText.h"
#include "formats/Separator.h"
#include "cli/Tool.h"
#include "physics/WallMaterials.h"

#include <CLI/CLI.hpp>

#include <algorithm>

namespace
{
constexpr std::string_view kDescription =
    "talvoro-calc sizes ventilation ducts and water pipes with the figures and German texts of the\n"
    "Talvoro dialog: one calculation from options, or one per row of a CSV file.";

constexpr std::string_view kExamples = R"(
Modes:
  flow        volume flow from velocity and cross-section
  velocity    velocity from volume flow and cross-section
  dimensions  duct side 1 and equivalent diameter from volume flow, velocity and side 2
  --round takes the cross-section from --diameter (flow and velocity modes);
  --litres takes the volume flow from --flow-ls instead of --flow-m3h.
  Options not given keep the dialog's start values: dimensions, air, 20.0 °C,
  material 0, velocity 3.50, every other field empty.
  Numbers are read as the dialog reads them: '3,5' is 3.5, text after a number is
  ignored (with a warning), and a text without a number reads as 0 (with a warning).
  A given field that the mode and flags do not read is shown as a result, and a
  temperature loses its sign and is kept within 0 to 100 °C, each with a warning.

Materials (index or name, case ignored, "ss" for the sharp s, "verrostet" for "verostet"):
)";

constexpr std::string_view kBatchAndExamples = R"(
Batch (--batch FILE, or - for standard input):
  CSV with a header naming any of the columns mode, round, litres, medium, material,
  temperature, flow_m3h, flow_ls, velocity, side1, side2, diameter; a blank cell or a
  missing column keeps the start value, round and litres take 1/0, true/false, yes/no or
  ja/nein, and any other column (an id, say) is passed through, except error, warning and
  out_*, which the output adds; a header of which no column is read is refused, and a
  column passed through whose name looks like a slip for a known one, or a caption of the
  dialog such as "Volumenstrom", gets a warning. Fields are separated by ';' when the
  header holds a ';' and no ',' outside quotes, else by ','; --separator sets ',', ';' or
  tab. Output: one row per input row, in order, with the input's separator: the input's
  columns, out_temperature ... out_diameter, out_duct_size, out_duct_gradient,
  out_pipe_size, out_pipe_gradient, out_side_ratio, error, warning. With ';' the numbers
  among the out_* cells have a decimal comma ("277,78"); --decimal-point keeps the point.
  With --json: one JSON object per line, with row, input, fields, results, values, and
  error or warning where they apply. Records longer than 1 MiB are reported as errors.

Design figures (options, and batch columns of the same names):
  --details, --standard [--pipe-series steel|copper|round], --target-gradient R,
  --length L --zeta Z, and for water --heat-output P --temperature-difference K,
  which give the flow in place of --flow-m3h or --flow-ls. Their German lines follow
  the text output; JSON adds "details", "standard", "target", "run" and "heat"; a
  batch's CSV output adds their out_* columns before error and warning.
  --list-series NAME lists a standard series: rect, round, steel or copper.

Networks (--network FILE, or - for standard input):
  A table of duct or pipe sections, CSV or JSON (a "sections" array, optionally a
  "network" object of options as --json writes them), with the columns id, parent
  (empty for the one section at the fan or pump), length, flow_m3h or flow_ls (for
  water also flow_lh, mass_flow_kgh, or heat_output in kW with
  --temperature-difference) at each outlet, zeta, outlet_pa,
  size (a fixed size), side2, max_velocity, max_gradient and fittings (a section's
  bends, tees and transitions, such as "2xB90 + T + U30 + Z2,5": B<angle>[/<r/d>],
  K<angle>, T, TD, TA, U[<angle>], EIN, AUS, Z<zeta>; their zeta comes from the sizes
  and flows found, in the direction --flow-direction gives), min_size (a section's
  own --min-size), shape (rect or round, an air section's own), series (steel,
  copper or round, a water section's own) and valve_pa. Each section is sized
  from its series within the limits, not below --min-size SIZE (DN 15, 15x1, 100
  or a number of mm, held in any series by its millimetres: side 1 or the inner
  diameter); the output gives each section's flow, size, velocity, gradient and
  losses, the path losses, the critical path, the fan or pump pressure and each
  outlet's throttling: German text, --csv or --json, and --svg FILE draws the
  network; water's flows also in l/h and kg/h. --csv writes the input's cells as
  they are, with its separator, byte order mark and line ends; with ';' the
  numbers among the out_* cells have a decimal comma, --decimal-point keeps the
  point. Water networks take water's reference properties (IAPWS-IF97, IAPWS
  2008) unless --properties fit asks for the single calculation's fits. A water
  network balances each outlet's valve: its kv for its own loss (a valve_pa
  column or --valve-pa, a share of outlet_pa; all of it without) and the
  throttling, its presetting on --valve-kv's characteristic and its authority,
  listed as "Hydraulischer Abgleich"; and gives the pump's head. With --network:
  --medium, --temperature, --material, --side2, --pipe-series,
  --temperature-difference, --separator and --decimal-point; options given here
  override those of the file. A network with any error gives no figures and
  lists every error.

Exit status:
  0  success (warnings included)
  1  at least one batch row failed, a network has an error, or input or output
     broke off
  2  usage error: unknown option or value, missing value, unreadable file or header,
     a batch header of which no column is read

Examples:
  talvoro-calc --mode flow --velocity 3,5 --side1 400 --side2 200
  talvoro-calc --mode velocity --round --flow-m3h 7 --diameter 50 --medium water --temperature 60
  talvoro-calc --flow-ls 100 --litres --velocity 4 --side2 200 --material Gusseisen --json
  talvoro-calc --flow-m3h 2000 --velocity 4 --side2 300 --standard --length 30 --zeta 2.5
  talvoro-calc --mode velocity --medium water --temperature 70 --heat-output 12 \
               --temperature-difference 20 --diameter 30 --round --target-gradient 120
  talvoro-calc --batch rooms.csv > rooms-sized.csv
  cat rooms.csv | talvoro-calc --batch - --json | jq .results.duct_gradient
  talvoro-calc --batch raeume.csv --separator ';' > raeume-bemessen.csv
  talvoro-calc --network lueftung.csv --shape round --max-velocity 5 --svg netz.svg
  talvoro-calc --network heizung.csv --medium water --temperature 60 --pipe-series copper \
               --max-gradient 100 --two-pipe --temperature-difference 15 --csv
)";

std::string Footer()
{
    std::string footer(kExamples);
    for (std::size_t i = 0; i < kWallMaterialTexts.size(); ++i)
    {
        footer += "  " + std::to_string(i) + (i < 10 ? "   " : "  ");
        footer += kWallMaterialTexts[i];
        footer += '\n';
    }
    footer += kBatchAndExamples;
    return footer;
}

constexpr std::size_t kHelpColumnWidth = 36;

struct OptionHelp
{
    Input input;
    std::string_view typeName;
    std::string_view help;
};

constexpr std::array<OptionHelp, 16> kValueOptions = {{
    {Input::Mode, "flow|velocity|dimensions", "what to calculate (default dimensions)"},
    {Input::Medium, "air|water", "medium, also Luft or Wasser (default air)"},
    {Input::Material, "INDEX|NAME", "wall material, see below (default 0, Blech, gefalzt)"},
    {Input::Temperature, "T", "temperature of the medium in °C, 0 to 100 (default 20.0)"},
    {Input::FlowM3h, "X", "volume flow in m³/h"},
    {Input::FlowLs, "X", "volume flow in l/s"},
    {Input::Velocity, "X", "velocity in m/s (default 3.50)"},
    {Input::Side1, "X", "duct side 1 in mm"},
    {Input::Side2, "X", "duct side 2 in mm"},
    {Input::Diameter, "X", "pipe diameter in mm"},
    {Input::PipeSeries, "steel|copper|round", "standard series of the pipe (default round for air, steel for water)"},
    {Input::TargetGradient, "R", "target pressure gradient in Pa/m: the sizes that meet it"},
    {Input::Length, "L", "length of a run in m: its pressure loss with --zeta"},
    {Input::Zeta, "Z", "sum of the loss coefficients of the run's fittings"},
    {Input::HeatOutput, "P", "heat output in kW carried by water: gives the flow"},
    {Input::TemperatureDifference, "K", "temperature difference of --heat-output in K"},
}};

// The long names, with "--", of the options that take a value.
std::vector<std::string> ValueOptionNames(const CLI::App& app)
{
    std::vector<std::string> names;
    for (const CLI::Option* option : app.get_options())
        if (option->get_items_expected_min() > 0)
            for (const std::string& name : option->get_lnames())
                names.push_back("--" + name);
    return names;
}

// The arguments in the reversed order that CLI11 parses, with "--name=" of a value option
// split into "--name" and an empty value: CLI11 treats "--name=" as "--name" alone and would
// take the next argument, often the next option, as the value. An argument that an option
// written without "=" takes as its value stays as it is.
std::vector<std::string> ArgumentsForParsing(int argc, const char* const* argv, const CLI::App& app)
{
    const std::vector<std::string> valueOptions = ValueOptionNames(app);
    const auto isValueOption = [&valueOptions](std::string_view name)
    { return std::find(valueOptions.begin(), valueOptions.end(), name) != valueOptions.end(); };

    std::vector<std::string> arguments;
    bool isValue = false;
    for (int i = 1; i < argc; ++i)
    {
        const std::string_view argument = argv[i];
        if (!isValue && argument.ends_with('=') && isValueOption(argument.substr(0, argument.size() - 1)))
        {
            arguments.emplace_back(argument.substr(0, argument.size() - 1));
            arguments.emplace_back();
            continue;
        }
        arguments.emplace_back(argument);
        isValue = !isValue && isValueOption(argument);
    }
    std::reverse(arguments.begin(), arguments.end());
    return arguments;
}
// The calculation options that a network reads as well.
constexpr std::array<Input, 6> kSharedNetworkInputs = {Input::Medium,     Input::Temperature, Input::Material,
                                                       Input::Side2,      Input::PipeSeries,
                                                       Input::TemperatureDifference};

bool IsSharedWithNetwork(const CLI::Option* option)
{
    return std::any_of(kSharedNetworkInputs.begin(), kSharedNetworkInputs.end(),
                       [option](Input input) { return option->get_name() == OptionName(input); });
}

// The options only a network takes, with their texts.
struct NetworkOptionsOnLine
{
    std::string network, shape, flowDirection, maxVelocity, maxGradient, equipmentPa, reserve, svg, minSize, valvePa,
        valveKv, properties;
    bool twoPipe = false;
    std::vector<CLI::Option*> options; // every one but --network
    CLI::Option* networkOption = nullptr;

    void AddTo(CLI::App& app, CommandLine& commandLine)
    {
        networkOption = app.add_option("--network", network, "CSV or JSON file of a network's sections, - for standard input")
                            ->type_name("FILE");
        options.push_back(app.add_option("--shape", shape, "air ducts of a network: rect or round (default rect)")
                              ->type_name("rect|round"));
        options.push_back(app.add_option("--flow-direction", flowDirection,
                                         "air through a network's fittings: supply or exhaust (default supply)")
                              ->type_name("supply|exhaust"));
        options.push_back(app.add_option("--max-velocity", maxVelocity, "a network's velocity limit in m/s")
                              ->type_name("V"));
        options.push_back(app.add_option("--max-gradient", maxGradient, "a network's gradient limit in Pa/m")
                              ->type_name("R"));
        options.push_back(app.add_option("--equipment-pa", equipmentPa,
                                         "loss of the unit itself in Pa, added to the fan or pump pressure")
                              ->type_name("P"));
        options.push_back(app.add_option("--reserve", reserve, "design reserve on the fan or pump pressure in % (default 0)")
                              ->type_name("PERCENT"));
        options.push_back(app.add_flag("--two-pipe", twoPipe,
                                       "heating network: every section has a supply and a return pipe of its size"));
        options.push_back(app.add_option("--min-size", minSize,
                                         "no section of a network below SIZE: DN 15, 15x1, 100 or a number of mm")
                              ->type_name("SIZE"));
        options.push_back(app.add_option("--valve-pa", valvePa,
                                         "heating network: each valve's share of its outlet_pa in Pa (default all of it)")
                              ->type_name("P"));
        options.push_back(app.add_option("--valve-kv", valveKv,
                                         "heating network: the valves' presetting characteristic, step:kv points such as 1:0.05,2:0.09")
                              ->type_name("STEP:KV,..."));
        options.push_back(app.add_flag("--csv", commandLine.csv, "a network as CSV: its input with the figures added"));
        options.push_back(app.add_option("--svg", svg, "write the network's schematic as SVG to FILE")->type_name("FILE"));
        options.push_back(app.add_option("--properties", properties,
                                         "water's properties: reference (IAPWS) or fit (default reference)")
                              ->type_name("reference|fit"));
    }

    // The texts of the options given, shared ones from the calculation's.
    NetworkOptionTexts Texts(const std::array<std::string, kInputCount>& texts, const CLI::App& app) const
    {
        const auto given = [&app](std::string_view name, const std::string& text) {
            return app.count(std::string(name)) > 0 ? std::optional<std::string>(text) : std::nullopt;
        };
        const auto input = [&](Input which) { return given(OptionName(which), texts[static_cast<std::size_t>(which)]); };
        NetworkOptionTexts result;
        result.medium = input(Input::Medium);
        result.temperature = input(Input::Temperature);
        result.material = input(Input::Material);
        result.side2 = input(Input::Side2);
        result.pipeSeries = input(Input::PipeSeries);
        result.temperatureDifference = input(Input::TemperatureDifference);
        result.shape = given("--shape", shape);
        result.flowDirection = given("--flow-direction", flowDirection);
        result.maxVelocity = given("--max-velocity", maxVelocity);
        result.maxGradient = given("--max-gradient", maxGradient);
        result.equipmentPa = given("--equipment-pa", equipmentPa);
        result.reserve = given("--reserve", reserve);
        result.minSize = given("--min-size", minSize);
        result.valvePa = given("--valve-pa", valvePa);
        result.valveKv = given("--valve-kv", valveKv);
        result.properties = given("--properties", properties);
        if (twoPipe)
            result.twoPipe = "1";
        return result;
    }
};

// A network option without --network, or an option that a network does not read beside it, would
// be silently ignored.
std::optional<CommandLineExit> NetworkMisuse(const NetworkOptionsOnLine& network,
                                             const std::vector<CLI::Option*>& calculationOptions,
                                             const CLI::Option* batch, const CLI::Option* listSeries, bool json,
                                             bool csv)
{
    if (network.networkOption->count() == 0)
    {
        for (const CLI::Option* option : network.options)
            if (option->count() > 0)
                return CommandLineExit{kExitUsage, option->get_name() + " needs --network"};
        return std::nullopt;
    }
    for (const CLI::Option* option : calculationOptions)
        if (option->count() > 0 && !IsSharedWithNetwork(option))
            return CommandLineExit{kExitUsage, "--network cannot be combined with " + option->get_name()};
    for (const CLI::Option* option : {batch, listSeries})
        if (option->count() > 0)
            return CommandLineExit{kExitUsage, "--network cannot be combined with " + option->get_name()};
    if (json && csv)
        return CommandLineExit{kExitUsage, "--json cannot be combined with --csv"};
    return std::nullopt;
}

// The arguments in the order given, which CLI11's own message reverses, and where to look.
std::string NotExpectedMessage(const std::vector<std::string>& arguments)
{
    std::string message = arguments.size() == 1 ? "The following argument was not expected:"
                                                : "The following arguments were not expected:";
    for (const std::string& argument : arguments)
        message += " " + argument;
    return message + "; see talvoro-calc --help";
}
} // namespace

std::variant<CommandLine, CommandLineExit> ParseCommandLine(int argc, const char* const* argv)
{
    CommandLine commandLine;
    CLI::App app{std::string(kDescription), "talvoro-calc"};
    app.set_version_flag("--version", "talvoro-calc " TALVORO_VERSION);
    app.footer(Footer());

    std::vector<CLI::Option*> calculationOptions;
    std::array<std::string, kInputCount> texts;
    for (const OptionHelp& option : kValueOptions)
    {
        const auto index = static_cast<std::size_t>(option.input);
        calculationOptions.push_back(app.add_option(OptionName(option.input), texts[index], std::string(option.help))
                                         ->type_name(std::string(option.typeName)));
    }
    calculationOptions.push_back(
        app.add_flag("--round", commandLine.round, "round pipe: the cross-section is given by --diameter"));
    calculationOptions.push_back(
        app.add_flag("--litres", commandLine.litres, "the volume flow is given by --flow-ls"));
    calculationOptions.push_back(app.add_flag(OptionName(Input::Details), commandLine.details,
                                              "the figures behind each gradient: Reynolds number, friction factor, ..."));
    calculationOptions.push_back(app.add_flag(OptionName(Input::Standard), commandLine.standard,
                                              "the standard sizes of duct and pipe with their velocity and gradient"));
    app.add_flag("--json", commandLine.json, "JSON output (JSON Lines with --batch)");
    std::string batchPath;
    CLI::Option* batch = app.add_option("--batch", batchPath, "CSV file to calculate row by row, - for standard input")
                ->type_name("FILE");
    std::string separatorName;
    CLI::Option* separator =
        app.add_option("--separator", separatorName,
                       "field separator of the --batch or --network CSV (default: from its header)")
            ->type_name(",|;|tab");
    CLI::Option* decimalPoint =
        app.add_flag("--decimal-point", commandLine.decimalPoint,
                     "numbers of the --batch or --network CSV output keep the decimal point where ';' separates "
                     "the fields");
    std::string seriesName;
    CLI::Option* listSeries =
        app.add_option("--list-series", seriesName, "list a standard series: rect, round, steel or copper")
            ->type_name("NAME");
    NetworkOptionsOnLine networkOptions;
    networkOptions.AddTo(app, commandLine);
    app.get_formatter()->column_width(kHelpColumnWidth);

    try
    {
        app.parse(ArgumentsForParsing(argc, argv, app));
    }
    catch (const CLI::CallForHelp&)
    {
        return CommandLineExit{kExitSuccess, app.help()};
    }
    catch (const CLI::CallForVersion& version)
    {
        return CommandLineExit{kExitSuccess, std::string(version.what()) + "\n"};
    }
    catch (const CLI::ExtrasError&)
    {
        return CommandLineExit{kExitUsage, NotExpectedMessage(app.remaining())};
    }
    catch (const CLI::ParseError& error)
    {
        return CommandLineExit{kExitUsage, error.what()};
    }

    if (std::optional<CommandLineExit> misuse = NetworkMisuse(networkOptions, calculationOptions, batch, listSeries,
                                                              commandLine.json, commandLine.csv))
        return *misuse;
    if (networkOptions.networkOption->count() > 0)
    {
        commandLine.network = networkOptions.network;
        commandLine.networkOptions = networkOptions.Texts(texts, app);
        if (app.count("--svg") > 0)
            commandLine.svg = networkOptions.svg;
    }

    // The batch takes every input from its rows; an option beside it would be silently ignored.
    if (batch->count() > 0)
        for (const CLI::Option* option : calculationOptions)
            if (option->count() > 0)
                return CommandLineExit{kExitUsage, "--batch cannot be combined with " + option->get_name()};

    // A listing calculates nothing; an option beside it would be silently ignored.
    if (listSeries->count() > 0)
    {
        for (const CLI::Option* option : calculationOptions)
            if (option->count() > 0)
                return CommandLineExit{kExitUsage, "--list-series cannot be combined with " + option->get_name()};
        if (batch->count() > 0)
            return CommandLineExit{kExitUsage, "--list-series cannot be combined with --batch"};
        commandLine.listSeries = std::move(seriesName);
    }

    for (const OptionHelp& option : kValueOptions)
    {
        const auto index = static_cast<std::size_t>(option.input);
        if (app.count(OptionName(option.input)) > 0)
            commandLine.inputs[index] = std::move(texts[index]);
    }
    if (batch->count() > 0)
        commandLine.batch = std::move(batchPath);
    if (separator->count() > 0)
    {
        if (batch->count() == 0 && networkOptions.networkOption->count() == 0)
            return CommandLineExit{kExitUsage, "--separator needs --batch"};
        commandLine.separator = SeparatorOfName(separatorName);
        if (!commandLine.separator)
            return CommandLineExit{kExitUsage, "--separator: unknown separator " + QuotedText(separatorName) +
                                                   "; use ',', ';' or tab"};
    }
    if (decimalPoint->count() > 0)
    {
        if (batch->count() == 0 && networkOptions.networkOption->count() == 0)
            return CommandLineExit{kExitUsage, "--decimal-point needs --batch"};
        if (commandLine.json)
            return CommandLineExit{kExitUsage, "--decimal-point cannot be combined with --json"};
        // The network's report is no CSV: the option would be silently ignored.
        if (networkOptions.networkOption->count() > 0 && !commandLine.csv)
            return CommandLineExit{kExitUsage, "--decimal-point with --network needs --csv"};
    }
    return commandLine;
}
