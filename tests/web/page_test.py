#!/usr/bin/python3
"""The calculator page in headless Chromium: start state, the duct example in each mode, Enter,
the lists, the typing limits, help, offline use, and every text against talvoro-calc's JSON; the
design section below it, and its texts against talvoro-calc's German lines.

Environment: TALVORO_WEB_DIR, the built page (build/web); TALVORO_CALC, talvoro-calc of the
native build; TALVORO_WEB_SCREENSHOT, where to save a picture of the calculator (optional).
"""
import functools
import http.server
import json
import os
import shutil
import subprocess
import tempfile
import threading
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.options import Options
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select, WebDriverWait

WEB_DIR = os.environ.get("TALVORO_WEB_DIR", "build/web")
CALC = os.environ.get("TALVORO_CALC", "build/debug/src/cli/talvoro-calc")
SCREENSHOT = os.environ.get("TALVORO_WEB_SCREENSHOT")

CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"
# Chromium as root in a container, with nothing that reaches out to the network on its own.
CHROMIUM_ARGUMENTS = [
    "--headless",
    "--no-sandbox",
    "--disable-gpu",
    "--disable-quic",
    "--no-first-run",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    "--window-size=800,600",
]
WAIT_SECONDS = 20

FIELDS = ["temperature", "flow_m3h", "flow_ls", "velocity", "side1", "side2", "diameter"]
RESULTS = ["duct_size", "duct_gradient", "pipe_size", "pipe_gradient", "side_ratio"]
MODES = ["flow", "velocity", "dimensions"]
FIELD_OPTIONS = {
    "temperature": "--temperature",
    "flow_m3h": "--flow-m3h",
    "flow_ls": "--flow-ls",
    "velocity": "--velocity",
    "side1": "--side1",
    "side2": "--side2",
    "diameter": "--diameter",
}
MEDIUM_OPTIONS = ["air", "water"]
DESIGN_OPTIONS = {
    "target_gradient": "--target-gradient",
    "length": "--length",
    "zeta": "--zeta",
    "heat_output": "--heat-output",
    "temperature_difference": "--temperature-difference",
}
# The pieces of the design section in the order of talvoro-calc's lines.
DESIGN_PIECES = ["details", "standard", "target", "run", "heat"]
# talvoro-calc's text output starts with the dialog's twelve lines, then come the design figures.
DIALOG_LINES = 12


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


class PageServer:
    """The built page on 127.0.0.1, on a port the system picks."""

    def __init__(self, directory):
        handler = functools.partial(QuietHandler, directory=directory)
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()
        self.url = "http://127.0.0.1:%d/" % self.server.server_address[1]

    def stop(self):
        self.server.shutdown()
        self.server.server_close()
        self.thread.join()


def start_chromium(profile):
    options = Options()
    options.binary_location = CHROMIUM
    for argument in CHROMIUM_ARGUMENTS:
        options.add_argument(argument)
    options.add_argument("--user-data-dir=" + profile)
    return webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)


class PageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = PageServer(WEB_DIR)
        cls.profile = tempfile.mkdtemp(prefix="talvoro-chromium-")
        cls.driver = start_chromium(cls.profile)

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        cls.server.stop()
        shutil.rmtree(cls.profile, ignore_errors=True)

    def setUp(self):
        self.open_page(self.server.url)

    def open_page(self, url):
        self.driver.get(url)
        WebDriverWait(self.driver, WAIT_SECONDS).until(
            lambda driver: driver.execute_script("return !document.getElementById('sizing').hidden"))

    # What the page shows and holds.
    def unlabelled_inputs(self, section_id):
        """The ids of the inputs and lists in a section that no <label> names."""
        inputs = self.driver.execute_script(
            "return [...document.querySelectorAll(`#${arguments[0]} input, #${arguments[0]} select`)]"
            ".map(e => [e.id, e.labels.length])", section_id)
        self.assertTrue(inputs, f"no inputs in #{section_id}")
        return [element_id for element_id, labels in inputs if labels == 0]

    def element(self, element_id):
        return self.driver.find_element(By.ID, element_id)

    def value(self, element_id):
        return self.element(element_id).get_property("value")

    def text(self, element_id):
        return self.element(element_id).get_property("textContent")

    def field_texts(self):
        return {name: self.value(name) for name in FIELDS}

    def result_texts(self):
        return {name: self.text(name) for name in RESULTS}

    def active_id(self):
        return self.driver.execute_script("return document.activeElement.id")

    def selection(self, element_id):
        field = self.element(element_id)
        return field.get_property("selectionStart"), field.get_property("selectionEnd")

    def banner(self):
        return self.element("banner").get_attribute("src").rsplit("/", 1)[-1]

    def read_only_fields(self):
        return {name for name in FIELDS if self.element(name).get_property("readOnly")}

    def underlined_captions(self):
        return {name for name in FIELDS[1:]
                if "underlined" in self.element("caption-" + name).get_attribute("class").split()}

    # What a user does.
    def choose_mode(self, mode):
        self.element("mode-" + mode).click()

    def set_switch(self, switch_id, on):
        if self.element(switch_id).is_selected() != on:
            self.element(switch_id).click()

    def choose(self, list_id, text):
        Select(self.element(list_id)).select_by_visible_text(text)

    def type_into(self, name, text):
        field = self.element(name)
        field.click()
        field.send_keys(Keys.CONTROL, "a")
        field.send_keys(text if text else Keys.DELETE)

    def press_enter(self, name):
        self.element(name).send_keys(Keys.ENTER)

    def calculate(self, fields):
        """Types the given fields and presses Enter in the last of them."""
        for name, text in fields.items():
            self.type_into(name, text)
        self.press_enter(list(fields)[-1])

    def paste(self, name, text):
        self.driver.execute_script(
            "const data = new DataTransfer(); data.setData('text/plain', arguments[1]);"
            "arguments[0].dispatchEvent(new ClipboardEvent('paste', {clipboardData: data, bubbles: true,"
            " cancelable: true}));", self.element(name), text)


class StartState(PageTest):
    def test_shows_the_dialog_after_its_first_calculation(self):
        self.assertEqual(self.driver.execute_script("return document.documentElement.lang"), "de")
        self.assertEqual(self.field_texts(), {
            "temperature": "20.0", "flow_m3h": "0", "flow_ls": "0.00", "velocity": "3.50",
            "side1": "0", "side2": "0", "diameter": "0"})
        self.assertEqual(self.result_texts(), {name: "" for name in RESULTS})
        self.assertTrue(self.element("mode-dimensions").is_selected())
        self.assertFalse(self.element("mode-flow").is_selected())
        self.assertFalse(self.element("round").is_selected())
        self.assertFalse(self.element("round").is_enabled())
        self.assertFalse(self.element("litres").is_selected())
        self.assertTrue(self.element("litres").is_enabled())
        self.assertEqual(Select(self.element("medium")).first_selected_option.text, "Luft")
        self.assertEqual(Select(self.element("material")).first_selected_option.text, "Blech, gefalzt")
        self.assertEqual(self.text("calculate"), "ENTER = Kanalseite und Ø berechnen")
        self.assertEqual(self.text("exit"), "Talvoro beenden")
        self.assertEqual(self.banner(), "IDB_1.png")
        self.assertEqual(self.element("banner-link").get_attribute("href"), "https://www.example.com/")
        self.assertEqual(self.active_id(), "flow_m3h")
        self.assertEqual(self.selection("flow_m3h"), (0, 1))

    def test_lists_hold_media_and_materials_in_order(self):
        self.assertEqual([o.text for o in Select(self.element("medium")).options], ["Luft", "Wasser"])
        materials = [o.text for o in Select(self.element("material")).options]
        self.assertEqual(len(materials), 11)
        self.assertEqual((materials[0], materials[9], materials[10]), ("Blech, gefalzt", "Gußeisen", "Glatt"))

    def test_every_input_has_a_label(self):
        self.assertEqual(self.unlabelled_inputs("sizing"), [])

    def test_typing_limits_are_those_of_the_dialog(self):
        limits = {name: self.element(name).get_property("maxLength") for name in FIELDS}
        self.assertEqual(limits, {"temperature": -1, "flow_m3h": 8, "flow_ls": 9, "velocity": 6,
                                  "side1": 5, "side2": 5, "diameter": 5})


class Modes(PageTest):
    # Mode, switches, fields typed, then the texts expected in fields and results.
    DUCT_CASES = [
        ("flow", False, {"velocity": "3,5", "side1": "400", "side2": "200"},
         {"flow_m3h": "1008", "flow_ls": "280.00", "velocity": "3.50", "diameter": "319"},
         {"duct_size": "(400×200) mm", "duct_gradient": "= 0.61 Pa/m", "pipe_size": "Ø319 mm",
          "pipe_gradient": "= 0.49 Pa/m", "side_ratio": "1:2.00"}),
        ("velocity", False, {"flow_m3h": "1008", "side1": "400", "side2": "200"},
         {"flow_ls": "280.00", "velocity": "3.50", "diameter": "319"},
         {"duct_size": "(400×200) mm", "duct_gradient": "= 0.61 Pa/m", "pipe_size": "Ø319 mm",
          "pipe_gradient": "= 0.49 Pa/m", "side_ratio": "1:2.00"}),
        ("dimensions", False, {"flow_m3h": "1000", "velocity": "3,5", "side2": "250"},
         {"flow_ls": "277.78", "velocity": "3.50", "side1": "317", "diameter": "318"},
         {"duct_size": "(317×250) mm", "duct_gradient": "= 0.57 Pa/m", "pipe_size": "Ø318 mm",
          "pipe_gradient": "= 0.49 Pa/m", "side_ratio": "1:1.27"}),
        ("dimensions", True, {"flow_ls": "100", "velocity": "4", "side2": "200"},
         {"flow_m3h": "360", "flow_ls": "100.00", "side1": "125", "diameter": "178"},
         {"side_ratio": "1:1.60"}),
    ]
    # Per mode and switches: the button, the computed fields, the underlined captions.
    ROLE_CASES = [
        ("flow", False, False, "ENTER = Volumenstrom berechnen",
         {"flow_m3h", "flow_ls", "diameter"}, {"flow_m3h", "flow_ls"}),
        ("flow", True, False, "ENTER = Volumenstrom berechnen",
         {"flow_m3h", "flow_ls", "side1", "side2"}, {"flow_m3h", "flow_ls"}),
        ("velocity", False, False, "ENTER = Geschwindigkeit berechnen",
         {"flow_ls", "velocity", "diameter"}, {"velocity"}),
        ("velocity", False, True, "ENTER = Geschwindigkeit berechnen",
         {"flow_m3h", "velocity", "diameter"}, {"velocity"}),
        ("dimensions", False, False, "ENTER = Kanalseite und Ø berechnen",
         {"flow_ls", "side1", "diameter"}, {"side1", "diameter"}),
    ]

    def test_duct_example_in_each_mode(self):
        for mode, litres, typed, fields, results in self.DUCT_CASES:
            with self.subTest(mode=mode, litres=litres):
                self.open_page(self.server.url)
                self.choose_mode(mode)
                self.set_switch("litres", litres)
                self.calculate(typed)
                shown = self.field_texts()
                self.assertEqual({name: shown[name] for name in fields}, fields)
                shown = self.result_texts()
                self.assertEqual({name: shown[name] for name in results}, results)
                if SCREENSHOT and mode == "flow":
                    self.element("sizing").screenshot(SCREENSHOT)

    def test_round_pipe_in_water(self):
        self.choose_mode("flow")
        self.set_switch("round", True)
        self.choose("medium", "Wasser")
        self.choose("material", "Stahl")
        self.calculate({"temperature": "60", "velocity": "1", "diameter": "50"})
        self.assertEqual(self.field_texts(), {
            "temperature": "60.0", "flow_m3h": "7", "flow_ls": "1.96", "velocity": "1.00",
            "side1": "44", "side2": "44", "diameter": "50"})
        self.assertEqual(self.result_texts(), {
            "duct_size": "(44×44) mm", "duct_gradient": "= 2.63 mbar/m", "pipe_size": "Ø50 mm",
            "pipe_gradient": "= 2.26 mbar/m", "side_ratio": "1:1.00"})

    def test_roles_follow_mode_and_switches_without_calculating(self):
        for mode, round_pipe, litres, button, read_only, underlined in self.ROLE_CASES:
            with self.subTest(mode=mode, round=round_pipe, litres=litres):
                self.open_page(self.server.url)
                self.choose_mode(mode)
                self.set_switch("litres", litres)
                self.set_switch("round", round_pipe)
                self.assertEqual(self.text("calculate"), button)
                self.assertEqual(self.read_only_fields(), read_only)
                self.assertEqual(self.underlined_captions(), underlined)
                self.assertEqual(self.element("round").is_enabled(), mode != "dimensions")
                self.assertEqual(self.element("litres").is_enabled(), mode != "flow")
                self.assertEqual(self.banner(), "IDB_1.png", "choosing a mode does not calculate")


class Events(PageTest):
    def test_enter_calculates_and_selects_the_field_again(self):
        self.type_into("flow_m3h", "1000")
        self.type_into("side2", "12,5")
        self.press_enter("side2")
        self.assertEqual(self.value("side2"), "13")
        self.assertEqual(self.active_id(), "side2")
        self.assertEqual(self.selection("side2"), (0, 2))
        self.assertEqual(self.banner(), "IDB_2.png")

    def test_calculate_button_returns_the_focus_to_the_last_field(self):
        self.type_into("velocity", "4")
        self.element("calculate").click()
        self.assertEqual(self.active_id(), "velocity")
        self.assertEqual(self.selection("velocity"), (0, 4))
        self.assertEqual(self.value("velocity"), "4.00")

    def test_choosing_a_medium_calculates_at_once(self):
        self.calculate({"flow_m3h": "1000", "velocity": "3,5", "side2": "250"})
        self.assertTrue(self.text("duct_gradient").endswith(" Pa/m"))
        self.choose("medium", "Wasser")
        self.assertTrue(self.text("duct_gradient").endswith(" mbar/m"))
        self.assertTrue(self.text("pipe_gradient").endswith(" mbar/m"))
        self.assertEqual(self.active_id(), "medium")
        self.assertEqual(self.banner(), "IDB_3.png")

    def test_choosing_a_material_calculates_at_once(self):
        self.calculate({"flow_m3h": "1000", "velocity": "3,5", "side2": "250"})
        self.choose("material", "Glatt")
        self.assertEqual(self.text("duct_gradient"), "= 0.52 Pa/m")
        self.assertEqual(self.active_id(), "material")

    def test_banner_goes_round_with_each_calculation(self):
        shown = []
        for _ in range(5):
            self.press_enter("flow_m3h")
            shown.append(self.banner())
        self.assertEqual(shown, ["IDB_2.png", "IDB_3.png", "IDB_4.png", "IDB_5.png", "IDB_1.png"])

    def test_gradients_keep_their_texts_when_none_can_be_computed(self):
        self.calculate({"flow_m3h": "1000", "velocity": "3,5", "side2": "250"})
        kept = (self.text("duct_gradient"), self.text("pipe_gradient"))
        self.calculate({"velocity": "0"})
        self.assertEqual((self.text("duct_size"), self.text("pipe_size"), self.text("side_ratio")), ("", "", ""))
        self.assertEqual((self.text("duct_gradient"), self.text("pipe_gradient")), kept)

    def test_f1_shows_the_help(self):
        self.element("flow_m3h").send_keys(Keys.F1)
        WebDriverWait(self.driver, WAIT_SECONDS).until(lambda driver: self.element("message").get_property("open"))
        self.assertTrue(self.text("message-text").startswith("Talvoro rechnet in drei Betriebsarten"))
        self.element("message-ok").click()
        self.assertFalse(self.element("message").get_property("open"))


class TypingLimits(PageTest):
    def test_typing_stops_at_the_limit(self):
        for name, typed, kept in [("side2", "1234567", "12345"), ("velocity", "1234567", "123456"),
                                  ("flow_m3h", "1234567890", "12345678"), ("temperature", "1234567890", "1234567890")]:
            with self.subTest(field=name):
                self.type_into(name, typed)
                self.assertEqual(self.value(name), kept)

    def test_paste_inserts_the_longest_start_that_fits(self):
        for before, pasted, after in [("12", "987654", "12987"), ("", "123456789", "12345"),
                                      ("12345", "6", "12345"), ("1", "2\r\n34", "1234")]:
            with self.subTest(before=before, pasted=pasted):
                self.type_into("side2", before)
                self.paste("side2", pasted)
                self.assertEqual(self.value("side2"), after)

    def test_paste_replaces_the_selection_within_the_limit(self):
        self.type_into("side2", "12345")
        self.element("side2").send_keys(Keys.CONTROL, "a")
        self.paste("side2", "9876543")
        self.assertEqual(self.value("side2"), "98765")

    def test_exit_names_a_computed_text_beyond_its_limit(self):
        self.calculate({"flow_m3h": "10000", "velocity": "1", "side2": "1"})
        self.assertEqual(self.value("side1"), "2777778")
        self.element("exit").click()
        self.assertTrue(self.element("message").get_property("open"))
        self.assertEqual(self.text("message-text"), "Geben Sie bitte nicht mehr als 5 Zeichen ein.")
        self.element("message-ok").click()
        self.assertEqual(self.active_id(), "side1")
        self.assertEqual(self.selection("side1"), (0, 7))


class Layout(PageTest):
    def test_columns_stack_on_a_narrow_screen(self):
        self.driver.set_window_size(400, 900)
        try:
            left = self.element("flow_m3h").rect
            right = self.element("medium").rect
            self.assertGreater(right["y"], left["y"] + left["height"])
            self.assertLessEqual(self.element("sizing").rect["width"], 400)
        finally:
            self.driver.set_window_size(800, 600)

    def test_works_offline_once_loaded(self):
        server = PageServer(WEB_DIR)
        try:
            self.open_page(server.url)
            WebDriverWait(self.driver, WAIT_SECONDS).until(lambda driver: driver.execute_script(
                "return navigator.serviceWorker.controller !== null || (location.reload(), false)"))
        finally:
            server.stop()
        self.open_page(server.url)
        self.calculate({"flow_m3h": "1000", "velocity": "3,5", "side2": "250"})
        self.assertEqual(self.value("side1"), "317")


def calc_json(mode, round_pipe, litres, medium, material, fields):
    command = [CALC, "--json", "--mode", MODES[mode], "--medium", MEDIUM_OPTIONS[medium],
               "--material", str(material)]
    command += ["--round"] if round_pipe else []
    command += ["--litres"] if litres else []
    for name, text in fields.items():
        command.append(FIELD_OPTIONS[name] + "=" + text)
    return json.loads(subprocess.run(command, check=True, capture_output=True, text=True).stdout)


class SameAsTalvoroCalc(PageTest):
    # Mode, round, litres, medium, material, then the texts typed into the fields. No text is
    # empty: talvoro-calc takes an empty option as missing.
    CASES = [
        (0, False, False, 0, 0, {"velocity": "3,5", "side1": "400", "side2": "200"}),
        (0, True, False, 1, 3, {"temperature": "60", "velocity": "1", "diameter": "50"}),
        (0, False, False, 0, 10, {"velocity": "0", "side1": "250", "side2": "500"}),
        (0, True, False, 0, 9, {"velocity": "12.75", "diameter": "1e3"}),
        (1, False, False, 0, 1, {"flow_m3h": "1008", "side1": "400", "side2": "200"}),
        (1, False, True, 1, 4, {"temperature": "150", "flow_ls": "2,5", "side1": "80", "side2": "40"}),
        (1, True, True, 1, 7, {"temperature": "-20", "flow_ls": "0.75", "diameter": "32"}),
        (1, False, False, 0, 2, {"flow_m3h": "640", "side1": "0", "side2": "200"}),
        (2, False, False, 0, 0, {"flow_m3h": "1000", "velocity": "3,5", "side2": "250"}),
        (2, False, True, 0, 5, {"flow_ls": "100", "velocity": "4", "side2": "200"}),
        (2, False, False, 1, 6, {"temperature": "x", "flow_m3h": "12 m³/h", "velocity": "abc", "side2": "12,5"}),
        (2, False, False, 0, 8, {"temperature": "35,55", "flow_m3h": "99999999", "velocity": "0,01", "side2": "1"}),
    ]

    def test_every_text_matches(self):
        for mode, round_pipe, litres, medium, material, typed in self.CASES:
            with self.subTest(mode=mode, round=round_pipe, litres=litres, medium=medium, material=material,
                              typed=typed):
                self.open_page(self.server.url)
                self.element(["mode-flow", "mode-velocity", "mode-dimensions"][mode]).click()
                self.set_switch("litres", litres)
                self.set_switch("round", round_pipe)
                Select(self.element("medium")).select_by_index(medium)
                Select(self.element("material")).select_by_index(material)
                for name, text in typed.items():
                    self.type_into(name, text)
                before = self.field_texts()
                self.press_enter(list(typed)[-1])

                expected = calc_json(mode, round_pipe, litres, medium, material, before)
                self.assertEqual(self.field_texts(), expected["fields"])
                self.assertEqual(self.result_texts(), expected["results"])


def calc_text(arguments):
    return subprocess.run([CALC] + arguments, check=True, capture_output=True, text=True).stdout.splitlines()


class DesignPageTest(PageTest):
    def design_lines(self, piece):
        """The shown lines of a piece as talvoro-calc writes them: "Caption: text", or "Caption:"."""
        return self.driver.execute_script(
            "const lines = document.getElementById('design-' + arguments[0]);"
            "return lines.hidden ? [] : [...lines.querySelectorAll('.line')].map(line => {"
            " const text = line.querySelector('output').textContent;"
            " const caption = line.querySelector('span').textContent;"
            " return text ? caption + ': ' + text : caption + ':'; })", piece)

    def all_design_lines(self):
        return [line for piece in DESIGN_PIECES for line in self.design_lines(piece)]

    def invalid(self, name):
        return self.element(name).get_attribute("aria-invalid") == "true"


class DesignSection(DesignPageTest):
    def test_every_input_has_a_label(self):
        self.assertEqual(self.unlabelled_inputs("design"), [])

    def test_follows_each_calculation(self):
        self.calculate({"flow_m3h": "2000", "velocity": "4", "side2": "300"})
        self.assertEqual(self.text("out_standard_duct"), "(500×300) mm bei 3.70 m/s = 0.44 Pa/m")
        self.assertEqual(self.text("out_duct_reynolds"), "96990")
        self.calculate({"flow_m3h": "1000", "velocity": "3,5", "side2": "250"})
        self.assertEqual(self.all_design_lines(), calc_text(
            ["--flow-m3h", "1000", "--velocity", "3,5", "--side2", "250", "--details", "--standard"])[DIALOG_LINES:])
        self.calculate({"velocity": "0"})
        self.assertEqual(self.text("duct_gradient"), "= 0.57 Pa/m", "the calculator keeps its gradient text")
        self.assertEqual(self.text("out_duct_reynolds"), "", "but nothing lies behind a gradient not computed")

    def test_run_and_target_appear_with_their_inputs(self):
        self.calculate({"flow_m3h": "2000", "velocity": "4", "side2": "300"})
        self.assertEqual((self.design_lines("run"), self.design_lines("target")), ([], []))
        self.type_into("zeta", "2,5")
        self.assertEqual(self.design_lines("run"), [
            "Druckverlust der Strecke Kanal: 24.09 Pa (0 m: 0.00 Pa, Σζ = 2.5: 24.09 Pa)",
            "Druckverlust der Strecke Rohr: 24.09 Pa (0 m: 0.00 Pa, Σζ = 2.5: 24.09 Pa)"])
        self.type_into("target_gradient", "1 Pa")
        self.assertTrue(self.invalid("target_gradient"))
        self.assertEqual(self.text("target_gradient-message"), "Ziel-Druckgefälle: keine Zahl (0.001 bis 100000 Pa/m)")
        self.assertEqual(self.design_lines("target"), [
            "Ziel-Druckgefälle: –", "Durchmesser für das Ziel: –", "Kanalseite 1 für das Ziel: –",
            "Normgröße Rohr für das Ziel: –", "Normgröße Kanal für das Ziel: –"])
        self.type_into("target_gradient", "1")
        self.assertFalse(self.invalid("target_gradient"))
        self.assertEqual(self.text("target_gradient-message"), "")
        self.assertEqual(self.text("out_target_standard_pipe"), "Ø400 mm bei 4.42 m/s = 0.57 Pa/m")
        self.press_enter("target_gradient")
        self.assertEqual(self.banner(), "IDB_2.png", "Enter in the section does not calculate")
        self.assertEqual(self.active_id(), "target_gradient")

    def test_pipe_series_and_heat_output_are_for_water(self):
        for medium, enabled in [("Luft", False), ("Wasser", True)]:
            with self.subTest(medium=medium):
                self.choose("medium", medium)
                for name in ["pipe_series", "heat_output", "temperature_difference"]:
                    self.assertEqual(self.element(name).is_enabled(), enabled, name)
        self.choose("medium", "Wasser")
        self.calculate({"flow_m3h": "1", "velocity": "0,5"})
        # 1 m³/h at 0.5 m/s needs 27 mm inside: DN 25 (27.3 mm), 35×1.5 (32 mm), the smallest round duct.
        for series, name in [("steel", "DN 25"), ("copper", "35×1.5 mm"), ("round", "Ø63 mm")]:
            with self.subTest(series=series):
                Select(self.element("pipe_series")).select_by_value(series)
                self.assertTrue(self.text("out_standard_pipe").startswith(name + " bei "))
                self.assertEqual(self.design_lines("standard"), calc_text(
                    ["--medium", "water", "--flow-m3h", "1", "--velocity", "0,5", "--standard",
                     "--pipe-series", series])[DIALOG_LINES:])

    # 10 kW at ΔT = 20 K give 0.440 m³/h: the m³/h field would show "0" and read it back so at the next
    # Enter; the page enters the flow in l/s instead, whose two decimals keep it.
    def test_heat_output_puts_its_flow_into_the_litres_field_and_calculates(self):
        self.choose("medium", "Wasser")
        self.calculate({"temperature": "70", "velocity": "0,8"})
        self.assertFalse(self.element("take_heat_flow").is_enabled())
        self.assertFalse(self.element("litres").is_selected())
        self.type_into("heat_output", "10")
        self.type_into("temperature_difference", "20")
        self.assertEqual(self.text("out_heat_flow"), "0.440 m³/h = 0.122 l/s")
        self.assertEqual(self.text("heat_note"),
                         "Übernommen wird der Volumenstrom in l/s, mit den zwei Nachkommastellen des l/s-Felds.")
        self.element("take_heat_flow").click()
        expected = calc_text(["--medium", "water", "--temperature", "70", "--velocity", "0,8", "--litres",
                              "--heat-output", "10", "--temperature-difference", "20"])
        self.assertTrue(self.element("litres").is_selected())
        self.assertIn("flow_m3h", self.read_only_fields())
        self.assertNotIn("flow_ls", self.read_only_fields())
        self.assertEqual(self.value("flow_m3h"), "0")
        self.assertEqual(self.value("flow_ls"), "0.12")
        self.assertIn("Durchmesser: %s mm" % self.value("diameter"), expected)
        self.assertIn("Druckgefälle Rohr: %s %s" % (self.text("pipe_size"), self.text("pipe_gradient")), expected)
        self.assertEqual(self.design_lines("heat"), expected[DIALOG_LINES:])
        self.assertEqual(self.banner(), "IDB_4.png", "the medium, Enter and the button each calculated")
        self.assertEqual(self.active_id(), "take_heat_flow")
        diameter = self.value("diameter")
        self.press_enter("temperature")
        self.assertEqual((self.value("flow_ls"), self.value("diameter")), ("0.12", diameter),
                         "the next Enter keeps the flow")

    def test_heat_output_cannot_replace_a_computed_flow(self):
        self.choose("medium", "Wasser")
        self.choose_mode("flow")
        self.type_into("heat_output", "10")
        self.type_into("temperature_difference", "20")
        self.assertFalse(self.element("take_heat_flow").is_enabled())
        self.assertEqual(self.text("heat_note"),
                         "Im Modus „Volumenstrom berechnen“ ist der Volumenstrom ein Ergebnis, keine Eingabe.")

    # Each input out of its range or no number: its piece shows "–", a message beside it names the
    # range, and talvoro-calc refuses the value with that message.
    RANGE_CASES = [
        ("length", "1e308", "run", "Länge: außerhalb von 0 bis 100000 m"),
        ("length", "abc", "run", "Länge: keine Zahl (0 bis 100000 m)"),
        ("length", "-30", "run", "Länge: außerhalb von 0 bis 100000 m"),
        ("zeta", "1001", "run", "Σζ: außerhalb von 0 bis 1000"),
        ("target_gradient", "1e308", "target", "Ziel-Druckgefälle: außerhalb von 0.001 bis 100000 Pa/m"),
        ("heat_output", "200000", "heat", "Wärmeleistung: außerhalb von 0 bis 100000 kW"),
        ("temperature_difference", "0,05", "heat", "Spreizung ΔT: außerhalb von 0.1 bis 100 K"),
    ]

    def test_inputs_outside_their_range_are_explained_and_refused_alike(self):
        self.choose("medium", "Wasser")
        self.calculate({"velocity": "1", "side2": "30"})
        width = self.driver.execute_script("return document.documentElement.scrollWidth")
        for name, text, piece, message in self.RANGE_CASES:
            with self.subTest(name=name, text=text):
                others = {"length": "10", "zeta": "1", "target_gradient": "100", "heat_output": "10",
                          "temperature_difference": "20"}
                others[name] = text
                for other, other_text in others.items():
                    self.type_into(other, other_text)
                self.assertEqual(self.text(name + "-message"), message)
                self.assertTrue(self.invalid(name))
                lines = self.design_lines(piece)
                self.assertTrue(lines)
                self.assertTrue(all(line.endswith(": –") for line in lines), lines)
                self.assertFalse(self.element("take_heat_flow").is_enabled() and piece == "heat")
                refused = subprocess.run([CALC, "--medium", "water", "--velocity", "1", "--side2", "30",
                                          DESIGN_OPTIONS[name] + "=" + text]
                                         + (["--heat-output=10"] if piece == "heat" and name != "heat_output" else [])
                                         + (["--temperature-difference=20"]
                                            if piece == "heat" and name != "temperature_difference" else []),
                                         capture_output=True, text=True)
                self.assertEqual(refused.returncode, 2)
                self.assertTrue(refused.stderr.rstrip("\n").endswith(message), refused.stderr)
                self.assertLessEqual(self.driver.execute_script("return document.documentElement.scrollWidth"),
                                     width)

    def test_water_shows_no_duct_lines(self):
        self.choose("medium", "Wasser")
        self.calculate({"velocity": "1", "side2": "30"})
        self.type_into("target_gradient", "100")
        self.type_into("length", "10")
        keys = self.driver.execute_script(
            "return [...document.querySelectorAll('#design output')].map(output => output.id)")
        self.assertTrue(keys)
        self.assertEqual([key for key in keys if "duct" in key or "side1" in key], [])
        self.assertEqual(self.text("out_target_gradient"), "100.00 Pa/m", "the target in the unit it is read in")
        self.assertTrue(self.text("out_target_standard_pipe").endswith(" mbar/m"))


class Bindings(PageTest):
    """The page's interface refuses a call that lacks a key or names no mode, with a clear error."""

    def error_of(self, call):
        return self.driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "createTalvoro().then(talvoro => { const page = new talvoro.SizingPage();"
            " try { (" + call + ")(page); done('no error'); } catch (error) { done(String(error.message)); } })")

    def test_refuses_a_mode_outside_zero_to_two(self):
        for mode in [-1, 3]:
            with self.subTest(mode=mode):
                self.assertEqual(self.error_of("page => page.setMode(%d)" % mode),
                                 "talvoro: mode %d is not 0, 1 or 2" % mode)
        self.assertEqual(self.error_of("page => page.setMode(2)"), "no error")

    def test_refuses_texts_without_a_key(self):
        self.assertEqual(self.error_of("page => page.recalculate({temperature: '20'})"),
                         'talvoro: the texts have no string "flow_m3h"')
        self.assertEqual(self.error_of(
            "page => page.designTexts({length: '', zeta: '', target_gradient: '', heat_output: '',"
            " temperature_difference: ''})"), 'talvoro: the texts have no string "pipe_series"')


class DesignSameAsTalvoroCalc(DesignPageTest):
    # Mode, round, litres, medium, material, the fields typed, the design inputs typed and the
    # pipe series chosen for water. Enter calculates from the typed fields; with a heat output the
    # section's button does instead, as the fields then show rounded texts.
    CASES = [
        (2, False, False, 0, 0, {"flow_m3h": "2000", "velocity": "4", "side2": "300"},
         {"target_gradient": "1", "length": "30", "zeta": "2,5"}, None),
        (0, False, False, 0, 10, {"velocity": "0", "side1": "250", "side2": "500"}, {"length": "5"}, None),
        (0, True, False, 1, 3, {"temperature": "60", "velocity": "1", "diameter": "50"},
         {"target_gradient": "150", "zeta": "3"}, "copper"),
        (1, False, True, 0, 9, {"temperature": "100", "flow_ls": "5", "side1": "50", "side2": "20"},
         {"target_gradient": "2", "length": "0", "zeta": "0"}, None),
        (2, False, False, 0, 1, {"flow_m3h": "100000", "velocity": "10", "side2": "1900"},
         {"target_gradient": "0,1"}, None),
        (2, False, False, 0, 0, {"flow_m3h": "1", "velocity": "0,01", "side2": "5"},
         {"target_gradient": "0.001", "length": "99999.123456789", "zeta": "0.000001234"}, None),
        (2, False, True, 1, 0, {"temperature": "70", "velocity": "0,8", "side2": "0"},
         {"heat_output": "15", "temperature_difference": "15", "target_gradient": "120"}, "round"),
        (1, True, False, 1, 7, {"temperature": "45", "diameter": "27.3"},
         {"heat_output": "0.123456789", "temperature_difference": "7,3", "length": "12"}, "steel"),
    ]

    def test_every_design_text_matches(self):
        for mode, round_pipe, litres, medium, material, typed, design, series in self.CASES:
            with self.subTest(mode=mode, medium=medium, typed=typed, design=design):
                self.open_page(self.server.url)
                self.element(["mode-flow", "mode-velocity", "mode-dimensions"][mode]).click()
                self.set_switch("litres", litres)
                self.set_switch("round", round_pipe)
                Select(self.element("medium")).select_by_index(medium)
                Select(self.element("material")).select_by_index(material)
                heat = "heat_output" in design
                for name, text in typed.items():
                    self.type_into(name, text)
                if not heat:
                    self.press_enter(list(typed)[-1])
                if series:
                    Select(self.element("pipe_series")).select_by_value(series)
                for name, text in design.items():
                    self.type_into(name, text)
                if heat:
                    self.element("take_heat_flow").click()

                arguments = ["--mode", MODES[mode], "--medium", MEDIUM_OPTIONS[medium], "--material", str(material),
                             "--details", "--standard"]
                arguments += ["--round"] if round_pipe else []
                # The heat output's flow goes into the l/s field, entered in l/s.
                arguments += ["--litres"] if litres or heat else []
                arguments += ["--pipe-series", series] if series else []
                arguments += [FIELD_OPTIONS[name] + "=" + text for name, text in typed.items()]
                arguments += [DESIGN_OPTIONS[name] + "=" + text for name, text in design.items()]
                expected = calc_text(arguments)
                self.assertEqual(self.all_design_lines(), expected[DIALOG_LINES:])
                if heat:
                    shown = ["Durchmesser: %s mm" % self.value("diameter"),
                             "Druckgefälle Rohr: %s %s" % (self.text("pipe_size"), self.text("pipe_gradient"))]
                    self.assertEqual(shown, [expected[8], expected[11]])


if __name__ == "__main__":
    unittest.main()
