// The calculator page. Every figure, text and role comes from the sizing logic in talvoro.wasm,
// the C++ that the desktop program runs; this script only shows its record and hands it the
// page's events, as the dialog does with its window.
"use strict";

const FIELD_NAMES = ["temperature", "flow_m3h", "flow_ls", "velocity", "side1", "side2", "diameter"];
const RESULT_NAMES = ["duct_size", "duct_gradient", "pipe_size", "pipe_gradient", "side_ratio"];
const MODE_BUTTON_IDS = ["mode-flow", "mode-velocity", "mode-dimensions"];
const DESIGN_INPUT_NAMES = ["length", "zeta", "target_gradient", "heat_output", "temperature_difference"];
const HEAT_INPUT_NAMES = ["heat_output", "temperature_difference"];
const PIECE_PREFIX = "design-";
const MESSAGE_SUFFIX = "-message";
const OUTPUT_PREFIX = "out_";
const WATER = 1;
const START_FIELD = "flow_m3h";
const BANNER_FOLDER = "banner/";
const HELP_FILE = "help/index.txt";
const LIMIT_MESSAGE = "Geben Sie bitte nicht mehr als %1 Zeichen ein.";
const LINE_BREAKS = /[\r\n]/g;

function byId(id) {
  return document.getElementById(id);
}

function fillList(list, texts) {
  for (const text of texts) {
    list.add(new Option(text));
  }
  list.selectedIndex = 0;
}

// The longest start of text that fits into room UTF-16 units without splitting a character.
function longestStartWithin(text, room) {
  let start = "";
  for (const character of text) {
    if (start.length + character.length > room) {
      break;
    }
    start += character;
  }
  return start;
}

// A paste into a field with a typing limit inserts as much of the pasted text as fits.
function pasteWithinLimit(event) {
  const field = event.target;
  if (field.maxLength < 0 || field.readOnly) {
    return;
  }
  event.preventDefault();
  const pasted = event.clipboardData.getData("text/plain").replace(LINE_BREAKS, "");
  const selected = field.selectionEnd - field.selectionStart;
  const room = Math.max(field.maxLength - (field.value.length - selected), 0);
  field.setRangeText(longestStartWithin(pasted, room), field.selectionStart, field.selectionEnd, "end");
}

// One line of the design section: its caption and its text, whose id is talvoro-calc's CSV column.
function designLine(line) {
  const row = document.createElement("div");
  row.className = "line";
  const caption = document.createElement("span");
  caption.textContent = line.caption;
  const text = document.createElement("output");
  text.id = OUTPUT_PREFIX + line.key;
  text.textContent = line.text;
  row.append(caption, " ", text);
  return row;
}

class SizingPageView {
  constructor(talvoro, page) {
    this.talvoro = talvoro;
    this.page = page;
    this.lastField = byId(START_FIELD);
    this.helpTextLoaded = null;
    this.afterMessage = null;
  }

  // What the dialog does when it opens: start values, roles, a first calculation, the lists.
  start() {
    byId("banner-link").href = this.talvoro.makerWebAddress();
    for (const limit of this.talvoro.typingLimits()) {
      byId(limit.field).maxLength = limit.maxChars;
    }
    this.showRecord();
    this.applyRoles();
    this.connectEvents();
    byId("loading").remove();
    byId("sizing").hidden = false;
    byId("design").hidden = false;
    this.calculate();
    fillList(byId("medium"), this.talvoro.mediumTexts());
    fillList(byId("material"), this.talvoro.materialTexts());
    this.page.setMaterial(byId("material").selectedIndex);
    this.helpTextLoaded = this.loadHelp();
  }

  connectEvents() {
    const form = byId("sizing");
    form.addEventListener("submit", (event) => {
      event.preventDefault();
      this.calculate();
    });
    // Enter anywhere but on a button is the default button's command, as in a dialog.
    form.addEventListener("keydown", (event) => {
      if (event.key === "Enter" && !event.isComposing && event.target.tagName !== "BUTTON") {
        event.preventDefault();
        this.calculate();
      }
    });
    for (const name of FIELD_NAMES) {
      const field = byId(name);
      field.addEventListener("focus", () => {
        this.lastField = field;
      });
      field.addEventListener("paste", pasteWithinLimit);
    }
    MODE_BUTTON_IDS.forEach((id, mode) => {
      byId(id).addEventListener("change", () => {
        this.page.setMode(mode);
        this.applyRoles();
        this.showDesign();
      });
    });
    byId("round").addEventListener("change", () => {
      this.page.toggleRound();
      this.applyRoles();
    });
    byId("litres").addEventListener("change", () => {
      this.page.toggleLitres();
      this.applyRoles();
    });
    byId("medium").addEventListener("change", (event) => {
      this.page.setMedium(event.target.selectedIndex);
      this.lastField = event.target;
      this.calculate();
    });
    byId("material").addEventListener("change", (event) => {
      this.page.setMaterial(event.target.selectedIndex);
      this.lastField = event.target;
      this.calculate();
    });
    byId("exit").addEventListener("click", () => this.close());
    this.connectDesignEvents();
    byId("message").addEventListener("close", () => {
      const after = this.afterMessage;
      this.afterMessage = null;
      if (after) {
        after();
      }
    });
    document.addEventListener("keydown", (event) => {
      if (event.key === "F1") {
        event.preventDefault();
        this.helpTextLoaded.then((text) => this.showMessage(text));
      }
    });
  }

  // The design section follows each change of its inputs; Enter there changes nothing else.
  connectDesignEvents() {
    const form = byId("design-inputs");
    form.addEventListener("submit", (event) => {
      event.preventDefault();
      this.showDesign();
    });
    form.addEventListener("keydown", (event) => {
      if (event.key === "Enter" && !event.isComposing && event.target.tagName !== "BUTTON") {
        event.preventDefault();
        this.showDesign();
      }
    });
    form.addEventListener("input", () => this.showDesign());
    byId("pipe_series").addEventListener("change", () => this.showDesign());
    byId("take_heat_flow").addEventListener("click", () => this.takeHeatFlow());
  }

  fieldTexts() {
    const texts = {};
    for (const name of FIELD_NAMES) {
      texts[name] = byId(name).value;
    }
    return texts;
  }

  designInputs() {
    const inputs = {pipe_series: byId("pipe_series").value};
    for (const name of DESIGN_INPUT_NAMES) {
      inputs[name] = byId(name).value;
    }
    return inputs;
  }

  // The design figures of the last calculation for the section's inputs.
  showDesign() {
    const design = this.page.designTexts(this.designInputs());
    for (const piece of design.pieces) {
      const lines = byId(PIECE_PREFIX + piece.name);
      lines.hidden = !piece.shown;
      lines.replaceChildren(...(piece.shown ? piece.lines.map(designLine) : []));
    }
    for (const name of DESIGN_INPUT_NAMES) {
      const message = design.messages[name];
      byId(name).setAttribute("aria-invalid", String(message !== ""));
      byId(name + MESSAGE_SUFFIX).textContent = message;
    }
    byId("heat_note").textContent = design.heatNote;
    const water = this.page.settings().medium === WATER;
    byId("pipe_series").disabled = !water;
    for (const name of HEAT_INPUT_NAMES) {
      byId(name).disabled = !water;
    }
    const heat = design.pieces.find((piece) => piece.name === "heat");
    byId("take_heat_flow").disabled = !(design.takesHeatFlow && heat.requested);
  }

  // The heat output's flow goes into the l/s field at full precision, the flow entered in l/s as a
  // click on its box does, and the page calculates with it: the l/s field's decimals keep it.
  takeHeatFlow() {
    const text = this.page.heatFlowText(this.fieldTexts(), byId("heat_output").value,
      byId("temperature_difference").value);
    if (text === null) {
      return;
    }
    if (!this.page.settings().litres) {
      this.page.toggleLitres();
      byId("litres").checked = true;
      this.applyRoles();
    }
    byId("flow_ls").value = text;
    this.calculate();
    byId("take_heat_flow").focus();
  }

  // The record's texts, mode and switches into the page, as the dialog's data exchange does.
  showRecord() {
    const fields = this.page.fieldTexts();
    for (const name of FIELD_NAMES) {
      byId(name).value = fields[name];
    }
    const results = this.page.resultTexts();
    for (const name of RESULT_NAMES) {
      byId(name).textContent = results[name];
    }
    const settings = this.page.settings();
    MODE_BUTTON_IDS.forEach((id, mode) => {
      byId(id).checked = settings.mode === mode;
    });
    byId("round").checked = settings.round;
    byId("litres").checked = settings.litres;
  }

  applyRoles() {
    const roles = this.page.roles();
    for (const name of Object.keys(roles.readOnly)) {
      byId(name).readOnly = roles.readOnly[name];
      byId("caption-" + name).classList.toggle("underlined", roles.underlined[name]);
    }
    byId("round").disabled = !roles.roundEnabled;
    byId("litres").disabled = !roles.litresEnabled;
    byId("calculate").textContent = roles.buttonText;
  }

  calculate() {
    this.page.recalculate(this.fieldTexts());
    this.showRecord();
    this.showDesign();
    byId("banner").src = BANNER_FOLDER + this.page.bannerShown() + ".png";
    this.focusLastField();
  }

  focusLastField() {
    const field = this.lastField;
    field.focus();
    if (field.tagName === "INPUT") {
      field.select();
      field.scrollLeft = 0;
    }
  }

  // The exit button checks the typing limits as the dialog does before it closes.
  close() {
    for (const limit of this.talvoro.typingLimits()) {
      const field = byId(limit.field);
      if (field.value.length > limit.maxChars) {
        this.showMessage(LIMIT_MESSAGE.replace("%1", String(limit.maxChars)), () => {
          field.focus();
          field.select();
        });
        return;
      }
    }
    window.close();
  }

  showMessage(text, after) {
    const message = byId("message");
    if (message.open) {
      return;
    }
    byId("message-text").textContent = text;
    this.afterMessage = after || null;
    message.showModal();
  }

  // The help text, or an empty one where it cannot be loaded.
  async loadHelp() {
    try {
      const response = await fetch(HELP_FILE);
      if (response.ok) {
        return (await response.text()).trim();
      }
    } catch (error) {
      console.warn("Hilfe nicht geladen:", error);
    }
    return "";
  }
}

function registerOfflineCopy() {
  if ("serviceWorker" in navigator && window.isSecureContext) {
    navigator.serviceWorker.register("offline.js").catch((error) => {
      console.warn("Offline-Kopie nicht eingerichtet:", error);
    });
  }
}

createTalvoro().then((talvoro) => {
  new SizingPageView(talvoro, new talvoro.SizingPage()).start();
  registerOfflineCopy();
});
