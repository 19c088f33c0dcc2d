#!/usr/bin/python3
"""The network page in headless Chromium: a network loaded from a file against talvoro-calc
--network's CSV, JSON and report for the same file and options; editing, adding, deleting and
pasting rows; broken files; the exports read back by talvoro-calc; the schematic; offline use;
and the time one edit of a 500-section network takes (reported, not asserted).

Environment as for page_test.py, and TALVORO_NETWORK_SCREENSHOT, where to save a picture of the
page with a network of fifteen sections (optional).
"""
import csv
import io
import json
import os
import shutil
import subprocess
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select, WebDriverWait

from page_test import CALC, WAIT_SECONDS, WEB_DIR, PageServer, start_chromium

SCREENSHOT = os.environ.get("TALVORO_NETWORK_SCREENSHOT")
HEATING_SCREENSHOT = os.environ.get("TALVORO_HEATING_SCREENSHOT")
INPUTS = ["id", "parent", "length", "flow_m3h", "heat_output", "zeta", "outlet_pa", "size", "side2", "max_velocity",
          "max_gradient", "fittings"]
OUTPUTS = ["size", "flow_m3h", "velocity", "gradient", "friction_pa", "fittings_pa", "section_pa", "path_pa",
           "throttle_pa"]
SUMMARY_KEYS = ["critical_path", "critical_pa", "pressure_pa", "flow_m3h", "sections", "length_m"]
# A water network's summary adds the pump's duty point.
WATER_SUMMARY_KEYS = SUMMARY_KEYS + ["pump_duty", "properties"]
# The option fields by the name of their talvoro-calc option.
OPTION_FIELDS = {
    "--temperature": "network-temperature",
    "--max-velocity": "network-max-velocity",
    "--max-gradient": "network-max-gradient",
    "--side2": "network-side2",
    "--equipment-pa": "network-equipment-pa",
    "--reserve": "network-reserve",
    "--temperature-difference": "network-temperature-difference",
    "--valve-pa": "network-valve-pa",
    "--valve-kv": "network-valve-kv",
    "--min-size": "network-min-size",
}
OPTION_LISTS = {"--medium": "network-medium", "--material": "network-material", "--shape": "network-shape",
                "--flow-direction": "network-flow-direction", "--pipe-series": "network-pipe-series",
                "--properties": "network-properties"}
EDIT_SECTIONS = 500

# A fan with two branches: a duct to three grilles and one to two, one fixed size among them.
FAN_NETWORK = """id;parent;length;flow_m3h;zeta;outlet_pa;size;room
A;;12,5;;1,2;;;Technik
B;A;8;;0,6;;;Flur
B1;B;4;400;1,5;25;;Büro 1
B2;B;6,5;350;1,5;25;;Büro 2
B3;B;3;500;2;30;;Besprechung
C;A;15;;0,9;;400×250;Flur
C1;C;5;800;1,5;40;;Labor
C2;C;9,25;650;1,5;25;;Lager
"""
FAN_OPTIONS = ["--max-velocity", "4,5", "--side2", "250", "--equipment-pa", "180", "--reserve", "10"]

# A two-pipe heating circuit with radiators given by their heat output.
HEATING_NETWORK = {
    "network": {"medium": "water", "temperature": 70, "pipe_series": "copper", "max_gradient": 150,
                "two_pipe": True, "temperature_difference": 15, "equipment_pa": 2500},
    "sections": [
        {"id": "P", "parent": "", "length": 6, "zeta": 4},
        {"id": "S1", "parent": "P", "length": 3, "zeta": 1},
        {"id": "R1", "parent": "S1", "length": 2, "heat_output": 1.8, "zeta": 6, "outlet_pa": 800},
        {"id": "R2", "parent": "S1", "length": 5, "heat_output": "1,2", "zeta": 6, "outlet_pa": 800},
        {"id": "S2", "parent": "P", "length": 3, "zeta": 1},
        {"id": "R3", "parent": "S2", "length": 4, "heat_output": 2.5, "zeta": 6, "outlet_pa": 800},
    ],
}


def run_calc(arguments, check=True):
    return subprocess.run([CALC] + arguments, check=check, capture_output=True, text=True)


def calc_csv_rows(path, options):
    """talvoro-calc's CSV rows with the decimal points that the page's table shows."""
    text = run_calc(["--network", path, "--csv", "--decimal-point"] + options).stdout
    return list(csv.DictReader(io.StringIO(text), delimiter=csv.Sniffer().sniff(text.splitlines()[0], ",;").delimiter))


def calc_json(path, options):
    return json.loads(run_calc(["--network", path, "--json"] + options).stdout)


def svg_elements(path, options):
    """talvoro-calc --svg's picture as NetworkPageTest.schematic_elements lists the page's."""
    with tempfile.TemporaryDirectory() as folder:
        svg_path = os.path.join(folder, "netz.svg")
        run_calc(["--network", path, "--svg", svg_path] + options)
        root = ElementTree.parse(svg_path).getroot()
    namespace = "{http://www.w3.org/2000/svg}"
    return [[element.tag.removeprefix(namespace), dict(element.attrib),
             ((element.text or "") + "".join(child.tail or "" for child in element)).strip()]
            for element in root.iter()]


def tree_network(count):
    """A balanced tree of count sections: each of the first sections feeds two, the last ones are outlets."""
    lines = ["id,parent,length,flow_m3h,zeta"]
    for index in range(count):
        parent = "" if index == 0 else "T%d" % ((index - 1) // 2)
        outlet = 2 * index + 1 >= count
        lines.append("T%d,%s,%s,%s,%s" % (index, parent, 2 + index % 7, 20 + index % 11 * 5 if outlet else "", 0.5))
    return "\n".join(lines) + "\n"


class NetworkPageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = PageServer(WEB_DIR)
        cls.profile = tempfile.mkdtemp(prefix="talvoro-chromium-")
        cls.files = tempfile.mkdtemp(prefix="talvoro-network-")
        cls.downloads = os.path.join(cls.files, "downloads")
        os.mkdir(cls.downloads)
        cls.driver = start_chromium(cls.profile)
        cls.driver.execute_cdp_cmd("Page.setDownloadBehavior", {"behavior": "allow", "downloadPath": cls.downloads})

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        cls.server.stop()
        shutil.rmtree(cls.profile, ignore_errors=True)
        shutil.rmtree(cls.files, ignore_errors=True)

    def setUp(self):
        self.open_page(self.server.url, fresh=True)

    def open_page(self, url, fresh=False):
        self.driver.get(url + "network.html")
        self.wait_for_page()
        if fresh:
            self.driver.execute_script("localStorage.clear()")
            self.driver.refresh()
            self.wait_for_page()

    def wait_for_page(self):
        WebDriverWait(self.driver, WAIT_SECONDS).until(
            lambda driver: driver.execute_script("return !document.getElementById('network').hidden"))

    # Files.
    def write_file(self, name, text):
        path = os.path.join(self.files, name)
        with open(path, "w", encoding="utf-8") as file:
            file.write(text)
        return path

    def load_file(self, path):
        self.driver.find_element(By.ID, "network-file").send_keys(path)
        WebDriverWait(self.driver, WAIT_SECONDS).until(
            lambda driver: driver.execute_script("return document.getElementById('network-file').value === ''"))

    def set_options(self, options):
        """Sets the option fields as talvoro-calc's options give them."""
        for option, value in zip(options[::2], options[1::2]):
            if option in OPTION_LISTS:
                Select(self.element(OPTION_LISTS[option])).select_by_value(value)
            else:
                self.type_into(self.element(OPTION_FIELDS[option]), value)

    def exported(self, button, name):
        return self.exported_bytes(button, name).decode("utf-8").replace("\r\n", "\n")

    def exported_bytes(self, button, name):
        path = os.path.join(self.downloads, name)
        if os.path.exists(path):
            os.remove(path)
        self.element(button).click()
        WebDriverWait(self.driver, WAIT_SECONDS).until(lambda driver: os.path.exists(path))
        with open(path, "rb") as file:
            return file.read()

    # What the page shows.
    def element(self, element_id):
        return self.driver.find_element(By.ID, element_id)

    def rows(self):
        return self.driver.find_elements(By.CSS_SELECTOR, "#network-table tbody tr")

    def cell(self, row, name):
        return self.rows()[row].find_element(By.CSS_SELECTOR, "input[name='%s']" % name)

    def shown_outputs(self):
        return self.driver.execute_script(
            "return [...document.querySelectorAll('#network-table tbody tr')].map(row => Object.fromEntries("
            "[...row.querySelectorAll('td[data-out]')].map(cell => [cell.dataset.out, cell.textContent])))")

    def shown_inputs(self):
        return self.driver.execute_script(
            "return [...document.querySelectorAll('#network-table tbody tr')].map(row => Object.fromEntries("
            "[...row.querySelectorAll('input')].map(input => [input.name, input.value])))")

    def critical_rows(self):
        return self.driver.execute_script(
            "return [...document.querySelectorAll('#network-table tbody tr.critical')].map(row => row.dataset.section)")

    def summary(self):
        """The summary's keys in their order, each with its caption and text."""
        return self.driver.execute_script(
            "return [...document.querySelectorAll('#network-summary [data-key]')]"
            ".map(e => [e.dataset.key, e.previousElementSibling.textContent, e.textContent])")

    def balancing(self):
        """The valves' table: its column keys, its captions and its rows of texts."""
        return self.driver.execute_script(
            "const table = document.getElementById('network-balancing');"
            "return [[...table.tHead.rows[0].cells].map(c => c.dataset.key),"
            " [...table.tHead.rows[0].cells].map(c => c.textContent),"
            " [...table.tBodies[0].rows].map(r => [...r.cells].map(c => c.textContent))]")

    def summary_line(self, key):
        return next([caption, text] for shown, caption, text in self.summary() if shown == key)

    def errors(self):
        return [item.text for item in self.driver.find_elements(By.CSS_SELECTOR, "#network-errors li")]

    def schematic_elements(self):
        """Every element of the schematic in document order: its name, attributes and own text; without
        the namespace, which the parser keeps as an attribute, and the tab stops the page adds."""
        return self.driver.execute_script(
            "return [...document.querySelectorAll('#network-schematic svg, #network-schematic svg *')].map(e => ["
            "e.localName, Object.fromEntries([...e.attributes].filter(a => !['tabindex', 'xmlns'].includes(a.name))"
            ".map(a => [a.name, a.value])), [...e.childNodes].filter(n => n.nodeType === Node.TEXT_NODE)"
            ".map(n => n.data).join('').trim()])")

    def schematic_sections(self):
        return self.driver.execute_script(
            "return [...document.querySelectorAll('#network-schematic g[data-section]')]"
            ".map(g => [g.dataset.section, g.classList.contains('critical')])")

    # What a user does.
    def type_into(self, field, text):
        field.click()
        field.send_keys(Keys.CONTROL, "a")
        field.send_keys(text if text else Keys.DELETE)

    def paste(self, field, text):
        self.driver.execute_script(
            "const data = new DataTransfer(); data.setData('text/plain', arguments[1]);"
            "arguments[0].dispatchEvent(new ClipboardEvent('paste', {clipboardData: data, bubbles: true,"
            " cancelable: true}));", field, text)

    # Checks against talvoro-calc.
    def assert_same_as_calc(self, path, options):
        expected = calc_csv_rows(path, options)
        shown = self.shown_outputs()
        self.assertEqual(len(shown), len(expected))
        for index, (row, line) in enumerate(zip(shown, expected)):
            figures = {name: line["out_" + name] for name in OUTPUTS}
            if "out_flow_lh" in line:
                # A water network's flow column shows litres and kilograms per hour.
                figures["flow_m3h"] = "%s l/h (%s kg/h)" % (line["out_flow_lh"], line["out_mass_flow_kgh"])
            self.assertEqual(row, figures, "row %d" % index)
        document = calc_json(path, options)
        self.assertEqual(self.critical_rows(), [section["id"] for section in document["sections"] if section["critical"]])
        self.assertEqual(self.schematic_elements(), svg_elements(path, options))
        report = run_calc(["--network", path] + options).stdout.splitlines()
        summary = self.summary()
        water = document["network"]["medium"] == "water"
        self.assertEqual([key for key, _, _ in summary], WATER_SUMMARY_KEYS if water else SUMMARY_KEYS)
        for key, caption, text in summary:
            with self.subTest(summary=key):
                self.assertTrue(any(line.startswith(caption) and line.rstrip().endswith(text) for line in report),
                                "%s: %s not in the report" % (caption, text))


class Page(NetworkPageTest):
    def test_german_and_linked_both_ways_with_the_calculator(self):
        self.assertEqual(self.driver.execute_script("return document.documentElement.lang"), "de")
        self.driver.find_element(By.LINK_TEXT, "Einzelberechnung").click()
        WebDriverWait(self.driver, WAIT_SECONDS).until(
            lambda driver: driver.execute_script("return !document.getElementById('sizing').hidden"))
        self.driver.find_element(By.LINK_TEXT, "Netzberechnung").click()
        self.wait_for_page()

    def test_every_field_is_named(self):
        unnamed = self.driver.execute_script(
            "return [...document.querySelectorAll('#network input, #network select')]"
            ".filter(e => e.labels.length === 0 && !e.getAttribute('aria-label')).map(e => e.id || e.name)")
        self.assertEqual(unnamed, [])

    def test_option_lists_and_the_table_columns(self):
        self.assertEqual([o.text for o in Select(self.element("network-medium")).options], ["Luft", "Wasser"])
        self.assertEqual([o.text for o in Select(self.element("network-shape")).options], ["Rechteckkanal", "Rundrohr"])
        self.assertEqual([o.text for o in Select(self.element("network-pipe-series")).options],
                         ["Stahlrohr", "Kupferrohr", "Rundrohr"])
        self.assertEqual([o.text for o in Select(self.element("network-flow-direction")).options], ["Zuluft", "Abluft"])
        self.assertEqual(Select(self.element("network-material")).options[10].text, "Glatt")
        self.assertEqual(self.driver.execute_script(
            "return [...document.querySelectorAll('#network-table tbody tr:first-child input')].map(e => e.name)"), INPUTS)
        self.assertEqual(self.driver.execute_script(
            "return [...document.querySelectorAll('#network-table tbody tr:first-child td[data-out]')]"
            ".map(e => e.dataset.out)"), OUTPUTS)

    def test_medium_chooses_the_options_that_apply(self):
        for medium, air in [("water", False), ("air", True)]:
            with self.subTest(medium=medium):
                Select(self.element("network-medium")).select_by_value(medium)
                self.assertEqual(self.element("network-shape").is_enabled(), air)
                self.assertEqual(self.element("network-flow-direction").is_enabled(), air)
                self.assertEqual(self.element("network-pipe-series").is_enabled(), not air)
                self.assertEqual(self.element("network-two-pipe").is_enabled(), not air)
                self.assertEqual(self.element("network-properties").is_enabled(), not air)


class FromFiles(NetworkPageTest):
    def test_fan_network_shows_talvoro_calcs_texts(self):
        path = self.write_file("fan.csv", FAN_NETWORK)
        self.set_options(FAN_OPTIONS)
        self.load_file(path)
        self.assertEqual(self.errors(), [])
        self.assertEqual([row["room"] for row in self.shown_inputs()][:3], ["Technik", "Flur", "Büro 1"])
        self.assert_same_as_calc(path, FAN_OPTIONS)
        self.assertEqual(self.summary_line("pressure_pa")[0], "Ventilatordruck")
        critical = self.driver.find_elements(By.CSS_SELECTOR, "#network-table tbody tr.critical td.mark")
        self.assertTrue(critical and all(mark.text for mark in critical), "the critical path shows without colour")

    def test_fittings_of_exhaust_air_are_talvoro_calcs_with_their_codes_beside_them(self):
        path = self.write_file("fittings.csv", "id;parent;length;flow_m3h;fittings\n"
                                               "A;;10;;EIN + 2×B90\nB;A;6;900;T + U\nC;A;4;600;TA + Z2,5\n")
        options = ["--shape", "round", "--max-velocity", "4", "--flow-direction", "exhaust"]
        self.set_options(options)
        self.load_file(path)
        self.assertEqual(self.errors(), [])
        self.assert_same_as_calc(path, options)
        help_text = self.element("network-fittings-help").text
        self.assertIn("TA Abzweig", help_text)
        self.assertEqual(self.driver.execute_script(
            "return document.querySelector('#network-table th[data-column=fittings]').title"), help_text)

    def test_json_with_options_sets_the_option_fields(self):
        path = self.write_file("heating.json", json.dumps(HEATING_NETWORK))
        self.load_file(path)
        self.assertEqual(self.element("network-medium").get_property("value"), "water")
        self.assertEqual(self.element("network-pipe-series").get_property("value"), "copper")
        self.assertTrue(self.element("network-two-pipe").is_selected())
        self.assertEqual(self.element("network-temperature-difference").get_property("value"), "15")
        self.assertEqual(self.errors(), [])
        self.assert_same_as_calc(path, [])
        self.assertEqual(self.summary_line("pressure_pa")[0], "Pumpendruck")

    def test_heating_valves_and_pump_are_talvoro_calcs(self):
        network = json.loads(json.dumps(HEATING_NETWORK))
        for section, room in zip(network["sections"], ["Keller", "", "Wohnen", "Küche", "", "Bad"]):
            section["room"] = room
        path = self.write_file("heating.json", json.dumps(network))
        self.load_file(path)
        options = ["--valve-pa", "500", "--valve-kv", "1:0.05,2:0.09,3:0.14,4:0.25,5:0.4,6:0.6"]
        self.set_options(options)
        self.assertEqual(self.errors(), [])
        self.assert_same_as_calc(path, options)
        self.assertTrue(self.element("network-balancing-group").is_displayed())
        keys, captions, rows = self.balancing()
        self.assertEqual(keys, ["id", "name", "heat_output", "flow_lh", "valve_pa", "throttle_pa", "kv", "presetting",
                                "authority"])
        report = run_calc(["--network", path] + options).stdout.splitlines()
        table = report[report.index("Hydraulischer Abgleich") + 1:]
        self.assertEqual(" ".join(table[0].split()), " ".join(captions))
        self.assertEqual([" ".join(line.split()) for line in table[1:]],
                         [" ".join(cell for cell in row if cell) for row in rows])
        self.assertEqual([row[0] for row in rows], ["R1", "R2", "R3"])
        self.assertEqual(self.exported("network-export-csv", "netz.csv"), run_calc(["--network", path, "--csv"] + options).stdout)

        Select(self.element("network-medium")).select_by_value("air")
        self.assertFalse(self.element("network-valve-kv").is_enabled())
        self.assertFalse(self.element("network-balancing-group").is_displayed())

    def test_min_size_and_a_sections_own_shape_and_min_size_arrive(self):
        path = self.write_file("shapes.csv", "id,parent,length,flow_m3h,shape,Min_Size\n"
                                             "A,,10,,,\nB,A,6,900,round,\nC,A,4,100,round,Ø250\nD,A,5,200,,\n")
        options = ["--max-velocity", "4", "--side2", "200", "--min-size", "Ø160"]
        self.set_options(options)
        self.load_file(path)
        self.assertEqual(self.errors(), [])
        self.assert_same_as_calc(path, options)
        # B takes Ø300 at 4 m/s, C its own Ø250 for Ø100, D the network's 160 mm: side 1 of 200 for 100.
        self.assertEqual([row["size"] for row in self.shown_outputs()],
                         ["(500×200) mm", "Ø300 mm", "Ø250 mm", "(200×200) mm"])
        self.assertEqual(self.driver.execute_script(
            "return [...document.querySelectorAll('#network-table th[data-column]')].slice(-2).map(e => e.textContent)"),
            ["Kanalform", "Mindestgröße"])

        exported = self.exported("network-export-json", "netz.json")
        self.assertEqual(json.loads(exported), calc_json(path, options))
        self.assertEqual(json.loads(exported)["network"]["min_size"], "Ø160")
        self.open_page(self.server.url, fresh=True)
        self.load_file(self.write_file("saved.json", exported))
        self.assertEqual(self.element("network-min-size").get_property("value"), "Ø160")
        self.assert_same_as_calc(path, options)

        self.type_into(self.element("network-min-size"), "DN 16")
        self.assertEqual(self.errors(), ["option min_size: 'DN 16' is not a size: give one as the size column does, "
                                         "such as DN 15, 15x1 or 100, or a number of mm"])
        self.assertEqual(self.element("network-min-size").get_attribute("aria-invalid"), "true")

    def test_water_takes_reference_properties_unless_the_list_says_fit(self):
        self.assertEqual([o.text for o in Select(self.element("network-properties")).options],
                         ["Referenz (IAPWS-IF97)", "Näherung der Einzelrechnung"])
        path = self.write_file("heating.json", json.dumps(HEATING_NETWORK))
        self.load_file(path)
        self.assertEqual(self.element("network-properties").get_property("value"), "reference")
        self.assertEqual(self.driver.execute_script(
            "return document.querySelector('#network-table th[data-out=flow_m3h]').textContent"),
            "Volumenstrom [l/h (kg/h)]")
        self.assertTrue(self.summary_line("properties")[1].startswith("Referenz (IAPWS-IF97, IAPWS 2008)"))
        Select(self.element("network-properties")).select_by_value("fit")
        self.assertEqual(self.errors(), [])
        self.assert_same_as_calc(path, ["--properties", "fit"])
        self.assertEqual(self.summary_line("properties")[0], "Stoffwerte")
        self.assertTrue(self.summary_line("properties")[1].startswith("Näherung der Einzelrechnung"))

    def test_markup_in_an_id_stays_text_in_the_schematic(self):
        section = '"B"><image href="x" onerror="document.title=1">'
        self.set_options(["--max-velocity", "5", "--side2", "200"])
        self.load_file(self.write_file("markup.csv", 'id,parent,length,flow_m3h\nA,,5,\n"%s",A,3,100\n'
                                       % section.replace('"', '""')))
        self.assertEqual(self.errors(), [])
        self.assertEqual([id for id, _ in self.schematic_sections()], ["A", section])
        self.assertEqual(self.driver.execute_script("return document.querySelectorAll('#network-schematic image').length"), 0)

    def test_broken_files_give_talvoro_calcs_errors(self):
        cases = [
            ("unknown-parent.csv", "id,parent,length,flow_m3h\nA,,5,\nB,X,3,100\nC,A,-2,abc\n"),
            ("two-roots.json", json.dumps({"sections": [{"id": "A", "length": 1, "flow_m3h": 10},
                                                        {"id": "B", "length": 1, "flow_m3h": 10}]})),
            ("malformed.csv", 'id,parent,length\n"A,,5\n'),
            ("not-json.json", '{"sections": [}'),
        ]
        options = ["--max-velocity", "5", "--side2", "200"]
        self.set_options(options)
        for name, text in cases:
            with self.subTest(file=name):
                path = self.write_file(name, text)
                self.load_file(path)
                cli = run_calc(["--network", path] + options, check=False)
                self.assertEqual(cli.returncode, 1)
                self.assertTrue(self.errors())
                for line in self.errors():
                    self.assertIn(line, cli.stderr)
                self.assertEqual(self.schematic_sections(), [])
                self.assertTrue(all(not any(row.values()) for row in self.shown_outputs()), "no figures with errors")


class Editing(NetworkPageTest):
    def load_fan(self):
        path = self.write_file("fan.csv", FAN_NETWORK)
        self.set_options(FAN_OPTIONS)
        self.load_file(path)
        return path

    def test_editing_a_length_recalculates(self):
        self.load_fan()
        before = self.shown_outputs()
        self.type_into(self.cell(3, "length"), "40")
        after = self.shown_outputs()
        self.assertNotEqual(before[3]["friction_pa"], after[3]["friction_pa"])
        edited = FAN_NETWORK.replace("B2;B;6,5;", "B2;B;40;")
        self.assert_same_as_calc(self.write_file("edited.csv", edited), FAN_OPTIONS)

    def test_edits_redraw_the_schematic_as_talvoro_calc_draws_it(self):
        # A branch given an outlet's flow gains the outlet's mark and throttle in the same
        # picture; a renamed section keeps its lines under its new name.
        cases = [
            (5, "flow_m3h", "100", "C;A;15;;", "C;A;15;100;"),
            (6, "id", "X", "C1;C;", "X;C;"),
        ]
        for row, column, text, line, edited in cases:
            with self.subTest(column=column):
                self.load_fan()
                self.type_into(self.cell(row, column), text)
                self.assertEqual(self.errors(), [])
                self.assert_same_as_calc(self.write_file("edited.csv", FAN_NETWORK.replace(line, edited)), FAN_OPTIONS)

    def test_option_changes_recalculate_and_a_wrong_one_is_an_error(self):
        self.load_fan()
        self.type_into(self.element("network-reserve"), "25")
        self.assert_same_as_calc(self.write_file("fan.csv", FAN_NETWORK), FAN_OPTIONS[:-1] + ["25"])
        self.type_into(self.element("network-reserve"), "viel")
        self.assertEqual(len(self.errors()), 1)
        self.assertEqual(self.element("network-reserve").get_attribute("aria-invalid"), "true")
        self.assertEqual(self.schematic_sections(), [])

    def test_add_a_row_below_the_selected_one_fed_by_it(self):
        self.load_fan()
        self.cell(1, "length").click()
        self.element("network-add-row").click()
        self.assertEqual(len(self.rows()), 9)
        self.assertEqual(self.shown_inputs()[2]["parent"], "B")
        self.assertEqual(self.driver.execute_script("return document.activeElement.name"), "id")
        for name, text in [("id", "B4"), ("length", "2"), ("flow_m3h", "300")]:
            self.type_into(self.cell(2, name), text)
        self.assertEqual(self.errors(), [])
        self.assertIn(["B4", False], self.schematic_sections())
        self.assertEqual(self.shown_outputs()[1]["flow_m3h"], calc_csv_rows(self.write_file(
            "added.csv", FAN_NETWORK.replace("B1;B;", "B4;B;2;300;;;;\nB1;B;", 1)), FAN_OPTIONS)[1]["out_flow_m3h"])

    def test_deleting_a_row_leaves_its_children_with_an_unknown_parent(self):
        self.load_fan()
        self.cell(5, "id").click()
        self.element("network-delete-row").click()
        self.assertEqual([row["id"] for row in self.shown_inputs()], ["A", "B", "B1", "B2", "B3", "C1", "C2"])
        marked = self.driver.execute_script(
            "return [...document.querySelectorAll('#network-table tbody tr.error')].map(row => row.dataset.section)")
        self.assertEqual(marked, ["C1", "C2"])
        self.assertEqual(len(self.errors()), 2)
        self.assertTrue(all("C" in line for line in self.errors()))

    def test_paste_a_block_from_a_spreadsheet(self):
        self.load_fan()
        block = "D\tA\t7\t\t\t0,5\t\r\nD1\tD\t3,5\t420\t\t1\t20\r\n\"D2\"\tD\t2\t180\t\t1\t20\r\n"
        self.paste(self.cell(7, "id"), block)
        inputs = self.shown_inputs()
        self.assertEqual(len(inputs), 10)
        self.assertEqual([[row[name] for name in ["id", "parent", "length", "flow_m3h", "zeta", "outlet_pa"]]
                          for row in inputs[7:]],
                         [["D", "A", "7", "", "0,5", ""], ["D1", "D", "3,5", "420", "1", "20"],
                          ["D2", "D", "2", "180", "1", "20"]])
        self.assertEqual(self.errors(), [])
        self.assertEqual(len(self.schematic_sections()), 10)

    def test_enter_moves_down_a_column_and_tab_along_the_row(self):
        self.load_fan()
        self.cell(2, "length").send_keys(Keys.ENTER)
        self.assertEqual(self.driver.execute_script("return [document.activeElement.name,"
                                                    " document.activeElement.closest('tr').dataset.section]"),
                         ["length", "B2"])
        self.cell(2, "length").send_keys(Keys.SHIFT, Keys.ENTER)
        self.cell(1, "length").send_keys(Keys.TAB)
        self.assertEqual(self.driver.execute_script("return [document.activeElement.name,"
                                                    " document.activeElement.closest('tr').dataset.section]"),
                         ["flow_m3h", "B"])

    def test_schematic_and_rows_highlight_each_other(self):
        self.load_fan()
        self.assertEqual(len(self.schematic_sections()), len(self.rows()))
        self.driver.execute_script("document.querySelector('#network-schematic g[data-section=\"B2\"]').focus()")
        highlighted = self.driver.execute_script(
            "return [...document.querySelectorAll('#network-table tbody tr.highlighted')].map(row => row.dataset.section)")
        self.assertEqual(highlighted, ["B2"])
        self.cell(6, "zeta").click()
        highlighted = self.driver.execute_script(
            "return [...document.querySelectorAll('#network-schematic g.highlighted')].map(g => g.dataset.section)")
        self.assertEqual(highlighted, ["C1"])

    def test_new_network_asks_first(self):
        self.load_fan()
        self.element("network-new").click()
        self.driver.switch_to.alert.dismiss()
        self.assertEqual(len(self.rows()), 8)
        self.element("network-new").click()
        self.driver.switch_to.alert.accept()
        self.assertEqual(self.shown_inputs(), [{name: "" for name in self.shown_inputs()[0]}])
        self.assertEqual((self.errors(), self.schematic_sections()), ([], []))


class Exports(NetworkPageTest):
    def test_csv_export_is_talvoro_calcs_and_reads_back(self):
        path = self.write_file("fan.csv", FAN_NETWORK)
        self.set_options(FAN_OPTIONS)
        self.load_file(path)
        exported = self.exported("network-export-csv", "netz.csv")
        self.assertEqual(exported, run_calc(["--network", path, "--csv"] + FAN_OPTIONS).stdout)
        # Its input columns, read back, give the same figures.
        records = list(csv.reader(io.StringIO(exported), delimiter=";"))
        inputs = [index for index, name in enumerate(records[0]) if not name.startswith("out_") and name != "warning"]
        self.assertEqual([records[0][index] for index in inputs], FAN_NETWORK.splitlines()[0].split(";"))
        again = self.write_file("again.csv", "".join(";".join(record[index] for index in inputs) + "\n"
                                                    for record in records))
        self.assertEqual(run_calc(["--network", again, "--csv"] + FAN_OPTIONS).stdout, exported)

    def test_csv_export_keeps_a_spreadsheets_mark_and_line_ends(self):
        path = self.write_file("tabelle.csv", "\ufeff" + FAN_NETWORK.replace("\n", "\r\n"))
        self.set_options(FAN_OPTIONS)
        self.load_file(path)
        exported = self.exported_bytes("network-export-csv", "netz.csv")
        calc = subprocess.run([CALC, "--network", path, "--csv"] + FAN_OPTIONS, check=True, capture_output=True)
        self.assertEqual(exported, calc.stdout)
        self.assertTrue(exported.startswith(b"\xef\xbb\xbfid;parent;"), exported[:20])
        self.assertEqual(exported.count(b"\n"), exported.count(b"\r\n"))
        self.assertIn(";400;111,11;".encode(), exported)

    def test_json_export_restores_network_and_options(self):
        path = self.write_file("fan.csv", FAN_NETWORK)
        self.set_options(FAN_OPTIONS)
        self.load_file(path)
        exported = self.exported("network-export-json", "netz.json")
        self.assertEqual(json.loads(exported), calc_json(path, FAN_OPTIONS))
        saved = self.write_file("saved.json", exported)
        self.open_page(self.server.url, fresh=True)
        self.load_file(saved)
        self.assertEqual(self.element("network-max-velocity").get_property("value"), "4.5")
        self.assert_same_as_calc(path, FAN_OPTIONS)

    def test_svg_export_is_the_schematic(self):
        path = self.write_file("fan.csv", FAN_NETWORK)
        self.set_options(FAN_OPTIONS)
        self.load_file(path)
        svg_path = os.path.join(self.files, "fan.svg")
        run_calc(["--network", path, "--svg", svg_path] + FAN_OPTIONS)
        with open(svg_path, encoding="utf-8") as file:
            self.assertEqual(self.exported("network-export-svg", "netz.svg"), file.read())


class Offline(NetworkPageTest):
    def test_reload_offline_keeps_the_network(self):
        server = PageServer(WEB_DIR)
        try:
            self.open_page(server.url)
            WebDriverWait(self.driver, WAIT_SECONDS).until(lambda driver: driver.execute_script(
                "return navigator.serviceWorker.controller !== null || (location.reload(), false)"))
            self.wait_for_page()
            self.load_file(self.write_file("fan.csv", FAN_NETWORK))
            self.set_options(FAN_OPTIONS)
            shown = self.shown_outputs()
        finally:
            server.stop()
        self.open_page(server.url)
        self.assertEqual(self.shown_outputs(), shown)
        self.assertEqual(self.element("network-reserve").get_property("value"), "10")


class Speed(NetworkPageTest):
    def test_one_edit_in_a_large_network(self):
        self.load_file(self.write_file("large.csv", tree_network(EDIT_SECTIONS)))
        self.set_options(["--max-velocity", "6", "--side2", "500"])
        self.assertEqual(self.errors(), [])
        timings = []
        for length in ["3", "4", "5", "6", "7"]:
            timings.append(self.driver.execute_async_script(
                "const [input, text, done] = arguments; const start = performance.now();"
                "input.value = text; input.dispatchEvent(new Event('input', {bubbles: true}));"
                "requestAnimationFrame(() => setTimeout(() => done(performance.now() - start)));",
                self.cell(EDIT_SECTIONS - 1, "length"), length))
        self.assertEqual(self.cell(EDIT_SECTIONS - 1, "length").get_property("value"), "7")
        self.assertEqual(len(self.schematic_sections()), EDIT_SECTIONS)
        print("\none edit of a %d-section network: %s ms" % (EDIT_SECTIONS, ", ".join("%.1f" % t for t in timings)))


class Picture(NetworkPageTest):
    @unittest.skipUnless(SCREENSHOT, "TALVORO_NETWORK_SCREENSHOT names no file")
    def test_screenshot(self):
        self.driver.set_window_size(1840, 2000)
        try:
            self.load_file(self.write_file("office.csv", OFFICE_NETWORK))
            self.set_options(["--max-velocity", "4", "--side2", "200", "--equipment-pa", "150"])
            self.assertEqual(self.errors(), [])
            self.driver.execute_script("document.activeElement.blur()")
            self.element("network").screenshot(SCREENSHOT)
        finally:
            self.driver.set_window_size(800, 600)

    @unittest.skipUnless(HEATING_SCREENSHOT, "TALVORO_HEATING_SCREENSHOT names no file")
    def test_heating_screenshot(self):
        self.driver.set_window_size(1840, 2600)
        try:
            self.load_file(self.write_file("heizung.json", json.dumps(RADIATORS)))
            self.assertEqual(self.errors(), [])
            self.assertTrue(self.element("network-balancing-group").is_displayed())
            self.driver.execute_script("document.activeElement.blur()")
            self.element("network").screenshot(HEATING_SCREENSHOT)
        finally:
            self.driver.set_window_size(800, 600)


# Five radiators on two pipes with their rooms, valves and a characteristic, for the picture.
RADIATORS = {
    "network": {"medium": "water", "temperature": 55, "two_pipe": True, "temperature_difference": 15,
                "max_gradient": 100, "valve_pa": 1500, "valve_kv": [[1, 0.05], [2, 0.09], [3, 0.14], [4, 0.25],
                                                                    [5, 0.40], [6, 0.60]]},
    "sections": [
        {"id": "K", "parent": "", "length": 8, "zeta": 2},
        {"id": "S1", "parent": "K", "length": 6, "zeta": 1.5},
        {"id": "R1", "parent": "S1", "length": 3, "heat_output": 1.2, "zeta": 4, "outlet_pa": 3000, "valve_pa": 2000,
         "Raum": "Wohnen"},
        {"id": "R2", "parent": "S1", "length": 4, "heat_output": 0.8, "zeta": 4, "outlet_pa": 3000, "Raum": "Küche"},
        {"id": "S2", "parent": "K", "length": 5, "zeta": 1},
        {"id": "R3", "parent": "S2", "length": 2, "heat_output": 1.4, "zeta": 4, "outlet_pa": 3000, "Raum": "Bad"},
        {"id": "R4", "parent": "S2", "length": 6, "heat_output": 0.6, "zeta": 4, "outlet_pa": 3000,
         "Raum": "Schlafen"},
        {"id": "R5", "parent": "S2", "length": 9, "heat_output": 1.0, "zeta": 4, "outlet_pa": 3000, "Raum": "Kind"},
    ],
}

# An office floor of fifteen sections, for the picture.
OFFICE_NETWORK = """id,parent,length,flow_m3h,zeta,outlet_pa
Z,,6,,1.5,
N,Z,10,,0.6,
N1,N,3,240,1.2,30
N2,N,4,240,1.2,30
N3,N,5,360,1.2,30
N4,N,7,180,1.2,30
S,Z,14,,0.9,
S1,S,2,300,1.2,30
S2,S,3,300,1.2,30
S3,S,4,420,1.2,30
K,S,9,,0.6,
K1,K,3,600,1.5,40
K2,K,6,450,1.5,40
W,Z,4,,0.4,
W1,W,2,150,1.0,25
"""

if __name__ == "__main__":
    unittest.main()
