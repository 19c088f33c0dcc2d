// The network page. Reading files, every figure, text, error, export and the schematic come from
// the network library in talvoro.wasm, the C++ that talvoro-calc runs; this script keeps the
// table and the option fields, hands them over with each change and shows what comes back.
"use strict";

// The network file's columns that the table always shows, with their captions.
const INPUT_COLUMNS = [
  ["id", "Teilstrecke"],
  ["parent", "Vorgänger"],
  ["length", "Länge [m]"],
  ["flow_m3h", "Austritt [m³/h]"],
  ["heat_output", "Wärmeleistung [kW]"],
  ["zeta", "Σζ"],
  ["outlet_pa", "Auslass [Pa]"],
  ["size", "Größe fest"],
  ["side2", "Seite 2 [mm]"],
  ["max_velocity", "max. v [m/s]"],
  ["max_gradient", "max. R [Pa/m]"],
  ["fittings", "Formstücke"],
];
const FITTINGS_COLUMN = "fittings";
// Columns the table shows where a network has them, with their captions.
const OTHER_COLUMNS = [
  ["min_size", "Mindestgröße"],
  ["shape", "Kanalform"],
  ["series", "Rohrreihe"],
];
// The figures of each row, by their CSV names without "out_".
const OUTPUT_COLUMNS = [
  ["size", "Größe"],
  ["flow_m3h", "Volumenstrom [m³/h]"],
  ["velocity", "v [m/s]"],
  ["gradient", "R [Pa/m]"],
  ["friction_pa", "R·L [Pa]"],
  ["fittings_pa", "Z [Pa]"],
  ["section_pa", "Δp [Pa]"],
  ["path_pa", "Δp Weg [Pa]"],
  ["throttle_pa", "Drosseln [Pa]"],
];
// The option fields by the names of the JSON file's "network" object.
const OPTION_NAMES = ["medium", "temperature", "material", "shape", "flow_direction", "pipe_series", "max_velocity",
  "max_gradient", "side2", "equipment_pa", "reserve", "two_pipe", "temperature_difference", "valve_pa", "valve_kv",
  "min_size", "properties"];
const CHECKBOX_OPTIONS = ["two_pipe"];
const SWITCH_ON = "1";
const SWITCH_OFF = "0";
const WATER = "water";
const WATER_OPTIONS = ["pipe_series", "two_pipe", "temperature_difference", "valve_pa", "valve_kv", "properties"];
// A water network's flow column shows litres and kilograms per hour, from this figure.
const FLOW_COLUMN = "flow_m3h";
const WATER_FLOW_FIGURE = "flow_hourly";
const WATER_FLOW_CAPTION = "Volumenstrom [l/h (kg/h)]";
const AIR_OPTIONS = ["shape", "flow_direction", "side2"];
const STORAGE_KEY = "talvoro-network";
const CRITICAL = "1";
const CRITICAL_MARK = "◆";
const CRITICAL_TEXT = "ungünstigster Strang";
const NEW_NETWORK_QUESTION = "Das Netz verwerfen und ein neues, leeres beginnen?";
const DEFAULT_SEPARATOR = ",";
const EXPORT_NAME = "netz";
const EXPORT_BUTTONS = ["network-export-csv", "network-export-json", "network-export-svg"];
const PASTE_BREAKS = /[\t\r\n]/;

function byId(id) {
  return document.getElementById(id);
}

function optionId(name) {
  return "network-" + name.replace(/_/g, "-");
}

const INPUT_CAPTIONS = new Map(INPUT_COLUMNS);
const OTHER_CAPTIONS = new Map(OTHER_COLUMNS);

// A column's caption: an input column's, one of the other columns' whatever the case of its name
// in the file, else its name.
function captionOf(name) {
  return INPUT_CAPTIONS.get(name) || OTHER_CAPTIONS.get(name.trim().toLowerCase()) || name;
}

function isBlank(text) {
  return text.trim() === "";
}

// The schematic's text in pieces: up to the end of its <svg> tag, then what comes before the
// first section, then each section's group, which the library writes on lines of its own.
const SECTION_START = "\n<g data-section=";
const GROUP_END = "</g>";

function schematicParts(svg) {
  const frameEnd = svg.indexOf(">", svg.indexOf("<svg")) + 1;
  const pieces = svg.slice(frameEnd).split(SECTION_START);
  const groups = pieces.slice(1).map((piece) => SECTION_START + piece);
  if (groups.length > 0) {
    const last = groups.length - 1;
    groups[last] = groups[last].slice(0, groups[last].lastIndexOf(GROUP_END) + GROUP_END.length);
  }
  return {frame: svg.slice(0, frameEnd), heading: pieces[0], groups};
}

// Whether two nodes have the same elements and texts in the same places, what these hold aside.
function sameShape(shown, wanted) {
  if (shown.nodeType !== wanted.nodeType || shown.nodeName !== wanted.nodeName ||
      shown.childNodes.length !== wanted.childNodes.length) {
    return false;
  }
  for (let index = 0; index < shown.childNodes.length; index++) {
    if (!sameShape(shown.childNodes[index], wanted.childNodes[index])) {
      return false;
    }
  }
  return true;
}

// Gives a node of the same shape the texts and attributes of the wanted one.
function copyContent(shown, wanted) {
  if (shown.nodeType !== Node.ELEMENT_NODE) {
    if (shown.data !== wanted.data) {
      shown.data = wanted.data;
    }
    return;
  }
  for (const name of shown.getAttributeNames()) {
    if (!wanted.hasAttribute(name)) {
      shown.removeAttribute(name);
    }
  }
  for (const name of wanted.getAttributeNames()) {
    const value = wanted.getAttribute(name);
    if (shown.getAttribute(name) !== value) {
      shown.setAttribute(name, value);
    }
  }
  let model = wanted.firstChild;
  for (let child = shown.firstChild; child; child = child.nextSibling) {
    copyContent(child, model);
    model = model.nextSibling;
  }
}

function setText(element, text) {
  if (element.textContent !== text) {
    element.textContent = text;
  }
}

// How the CSV export writes the network: as the file it came from was written (readNetworkFile's
// separator, byteOrderMark and crLf), or as a new network's.
function csvStyleOf(source) {
  return {
    separator: source.separator || DEFAULT_SEPARATOR,
    byteOrderMark: Boolean(source.byteOrderMark),
    crLf: Boolean(source.crLf),
  };
}

// A text, or bytes as the library wrote them, saved as a download.
function saveText(content, fileName, type) {
  const link = document.createElement("a");
  link.href = URL.createObjectURL(new Blob([content], {type}));
  link.download = fileName;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 0);
}

class NetworkPageView {
  constructor(talvoro) {
    this.talvoro = talvoro;
    this.page = new talvoro.NetworkPage();
    this.table = byId("network-table");
    this.body = this.table.tBodies[0];
    this.columns = INPUT_COLUMNS.map(([name]) => name);
    this.givenColumns = [];
    this.givenNames = new Map();
    this.csvStyle = csvStyleOf({});
    this.selectedRow = null;
  }

  start() {
    const material = byId("network-material");
    this.talvoro.materialTexts().forEach((text, index) => material.add(new Option(text, String(index))));
    this.fittingsHelp = this.talvoro.fittingsHelp();
    byId("network-fittings-help").textContent = this.fittingsHelp;
    this.restore();
    this.connectEvents();
    byId("loading").remove();
    byId("network").hidden = false;
    this.calculate();
  }

  connectEvents() {
    const options = byId("network-options");
    // Text fields calculate as they are typed in, lists and the check box once they change.
    options.addEventListener("input", (event) => {
      if (event.target.type === "text") {
        this.calculate();
      }
    });
    options.addEventListener("change", (event) => {
      if (event.target.type !== "text") {
        this.calculate();
      }
    });
    options.addEventListener("submit", (event) => event.preventDefault());
    this.body.addEventListener("input", () => this.calculate());
    this.body.addEventListener("focusin", (event) => this.select(event.target.closest("tr")));
    this.body.addEventListener("keydown", (event) => this.moveOnEnter(event));
    this.body.addEventListener("paste", (event) => this.pasteBlock(event));
    byId("network-calculate").addEventListener("click", () => this.calculate());
    byId("network-add-row").addEventListener("click", () => this.addRow());
    byId("network-delete-row").addEventListener("click", () => this.deleteRow());
    byId("network-new").addEventListener("click", () => this.startNew());
    byId("network-file").addEventListener("change", (event) => this.importFile(event.target));
    byId("network-export-csv").addEventListener("click", () => this.exportCsv());
    byId("network-export-json").addEventListener("click", () => this.exportJson());
    byId("network-export-svg").addEventListener("click", () => this.exportSvg());
    this.connectSchematic();
  }

  // The table's head: the input columns, then the figures.
  showHead() {
    const head = this.table.tHead.rows[0];
    const cells = [document.createElement("th")];
    cells[0].innerHTML = "<span class=\"visually-hidden\">" + CRITICAL_TEXT + "</span>";
    for (const name of this.columns) {
      const cell = document.createElement("th");
      cell.textContent = captionOf(name);
      cell.dataset.column = name;
      if (name === FITTINGS_COLUMN) {
        cell.title = this.fittingsHelp;
      }
      cells.push(cell);
    }
    for (const [name, caption] of OUTPUT_COLUMNS) {
      const cell = document.createElement("th");
      cell.textContent = caption;
      cell.className = "figure";
      cell.dataset.out = name;
      cells.push(cell);
    }
    head.replaceChildren(...cells);
  }

  newRow(cells, place) {
    const row = document.createElement("tr");
    row.dataset.place = place || "";
    const mark = document.createElement("td");
    mark.className = "mark";
    row.append(mark);
    this.columns.forEach((name, index) => {
      const cell = document.createElement("td");
      cell.dataset.column = name;
      const input = document.createElement("input");
      input.type = "text";
      input.name = name;
      input.value = cells[index] || "";
      input.setAttribute("aria-label", captionOf(name));
      if (name === FITTINGS_COLUMN) {
        input.title = this.fittingsHelp;
      }
      cell.append(input);
      row.append(cell);
    });
    for (const [name] of OUTPUT_COLUMNS) {
      const cell = document.createElement("td");
      cell.className = "figure";
      cell.dataset.out = name;
      row.append(cell);
    }
    row.dataset.section = cells[0] || "";
    return row;
  }

  // The table as talvoro-calc would read it: the columns a file gave, in its order and spelling,
  // then those typed into on the page.
  tableTexts() {
    const values = Array.from(this.body.querySelectorAll("input"), (input) => input.value);
    const width = this.columns.length;
    const rows = [...this.body.rows].map((row, index) =>
      ({place: row.dataset.place, cells: values.slice(index * width, (index + 1) * width)}));
    const given = new Set(this.givenColumns);
    const typed = this.columns.map((name, index) => index).filter((index) =>
      !given.has(index) && rows.some((row) => !isBlank(row.cells[index])));
    const sent = this.givenColumns.concat(typed);
    return {
      columns: sent.map((index) => this.givenNames.get(index) || this.columns[index]),
      rows: rows.map((row) => ({place: row.place, cells: sent.map((index) => row.cells[index])})),
    };
  }

  // The kind of section is chosen for air or for water, and heat outputs are for water only.
  showOptionRoles() {
    const water = byId("network-medium").value === WATER;
    for (const name of WATER_OPTIONS) {
      byId(optionId(name)).disabled = !water;
    }
    for (const name of AIR_OPTIONS) {
      byId(optionId(name)).disabled = water;
    }
    const flowHead = this.table.tHead.querySelector("th[data-out=\"" + FLOW_COLUMN + "\"]");
    setText(flowHead, water ? WATER_FLOW_CAPTION : new Map(OUTPUT_COLUMNS).get(FLOW_COLUMN));
  }

  // The option fields' texts; an empty or disabled field is an option not given.
  optionTexts() {
    const texts = {};
    for (const name of OPTION_NAMES) {
      const field = byId(optionId(name));
      if (field.disabled) {
        continue;
      }
      if (CHECKBOX_OPTIONS.includes(name)) {
        texts[name] = field.checked ? SWITCH_ON : SWITCH_OFF;
      } else if (!isBlank(field.value)) {
        texts[name] = field.value;
      }
    }
    return texts;
  }

  setOptionTexts(options) {
    for (const [name, text] of Object.entries(options)) {
      const field = byId(optionId(name));
      if (CHECKBOX_OPTIONS.includes(name)) {
        field.checked = text === SWITCH_ON;
      } else {
        field.value = text;
      }
    }
  }

  // Puts a table read from a file or from the browser's storage into the page: its columns of
  // the network file, named without regard to case, under theirs, any others after them.
  showTable(columns, rows) {
    this.columns = INPUT_COLUMNS.map(([name]) => name);
    this.givenColumns = [];
    this.givenNames = new Map();
    for (const name of columns) {
      let index = this.columns.indexOf(name.trim().toLowerCase());
      if (index < 0) {
        index = this.columns.push(name) - 1;
      }
      this.givenColumns.push(index);
      this.givenNames.set(index, name);
    }
    this.showHead();
    this.selectedRow = null;
    this.body.replaceChildren(...rows.map((row) => {
      const cells = this.columns.map(() => "");
      this.givenColumns.forEach((index, position) => {
        cells[index] = row.cells[position] || "";
      });
      return this.newRow(cells, row.place);
    }));
  }

  // One calculation of the whole table, shown in the rows, the summary, the list of errors and
  // the schematic, then kept in the browser.
  calculate() {
    this.showOptionRoles();
    const table = this.tableTexts();
    const result = JSON.parse(this.page.calculate(JSON.stringify(table), this.optionTexts()));
    this.showErrors(result.errorLines, result.errors);
    this.showFigures(result);
    this.showSummary(result.summary);
    this.showBalancing(result.balancing);
    this.showSchematic(this.page.svg());
    this.enableExports(result.rows.length > 0);
    this.store(table);
  }

  // The error lines as talvoro-calc lists them; every error marks its row and cell, or its option.
  showErrors(lines, errors) {
    this.showErrorLines(lines);
    for (const row of this.body.querySelectorAll("tr.error")) {
      row.classList.remove("error");
    }
    for (const input of this.body.querySelectorAll("input[aria-invalid]")) {
      input.removeAttribute("aria-invalid");
    }
    for (const name of OPTION_NAMES) {
      byId(optionId(name)).removeAttribute("aria-invalid");
    }
    for (const error of errors) {
      if (error.row === null) {
        const field = byId(optionId(error.column));
        if (field) {
          field.setAttribute("aria-invalid", "true");
        }
        continue;
      }
      const row = this.body.rows[error.row];
      row.classList.add("error");
      const column = error.column.trim().toLowerCase();
      const input = [...row.querySelectorAll("input")].find((cell) => cell.name.toLowerCase() === column);
      if (input) {
        input.setAttribute("aria-invalid", "true");
      }
    }
  }

  showErrorLines(lines) {
    byId("network-errors").replaceChildren(...lines.map((line) => {
      const item = document.createElement("li");
      item.textContent = line;
      return item;
    }));
  }

  // Only what changed is written: each cell written anew would be laid out anew.
  showFigures(result) {
    // A row's cells: its mark, one field per column, then the figures in their order.
    const idCell = 1 + this.columns.indexOf("id");
    const firstFigure = 1 + this.columns.length;
    [...this.body.rows].forEach((row, index) => {
      const figures = result.rows[index];
      const id = row.cells[idCell].firstChild.value;
      if (row.dataset.section !== id) {
        row.dataset.section = id;
      }
      const critical = Boolean(figures) && figures.critical === CRITICAL;
      row.classList.toggle("critical", critical);
      setText(row.cells[0], critical ? CRITICAL_MARK : "");
      const title = critical ? CRITICAL_TEXT : "";
      if (row.cells[0].title !== title) {
        row.cells[0].title = title;
      }
      OUTPUT_COLUMNS.forEach(([name], column) => {
        const figure = name === FLOW_COLUMN && figures && WATER_FLOW_FIGURE in figures ? WATER_FLOW_FIGURE : name;
        setText(row.cells[firstFigure + column], figures ? figures[figure] : "");
      });
    });
  }

  // A water network's valves as talvoro-calc's report lists them; hidden without any.
  showBalancing(balancing) {
    const columns = balancing ? balancing.columns : [];
    byId("network-balancing-group").hidden = columns.length === 0;
    const table = byId("network-balancing");
    table.tHead.rows[0].replaceChildren(...columns.map((column) => {
      const head = document.createElement("th");
      head.scope = "col";
      head.dataset.key = column.key;
      head.textContent = column.caption;
      return head;
    }));
    table.tBodies[0].replaceChildren(...(balancing ? balancing.rows : []).map((cells) => {
      const row = document.createElement("tr");
      row.append(...cells.map((text, index) => {
        const cell = document.createElement("td");
        cell.dataset.key = columns[index].key;
        cell.classList.toggle("number", columns[index].number);
        cell.textContent = text;
        return cell;
      }));
      return row;
    }));
  }

  showSummary(summary) {
    const lines = [];
    for (const line of summary) {
      const caption = document.createElement("dt");
      caption.textContent = line.caption;
      const text = document.createElement("dd");
      text.dataset.key = line.key;
      text.textContent = line.text;
      lines.push(caption, text);
    }
    byId("network-summary").replaceChildren(...lines);
  }

  // A schematic of the same sections changes in place where its text changed: parsing and laying
  // out a large one anew would take most of the time an edit may take. A section drawn with the
  // same elements keeps them and takes the new texts and attributes, so that only these are
  // styled and laid out again.
  showSchematic(svg) {
    const schematic = byId("network-schematic");
    const parts = schematicParts(svg);
    const shown = this.schematicParts;
    this.schematicParts = parts;
    const root = schematic.querySelector("svg");
    if (!shown || !root || shown.frame !== parts.frame || shown.groups.length !== parts.groups.length ||
        parts.groups.length === 0) {
      schematic.innerHTML = svg;
      for (const section of schematic.querySelectorAll("g[data-section]")) {
        section.setAttribute("tabindex", "0");
      }
      return;
    }
    const range = document.createRange();
    range.selectNodeContents(root);
    const groups = root.querySelectorAll(":scope > g[data-section]");
    if (parts.heading !== shown.heading) {
      while (root.firstChild !== groups[0]) {
        root.firstChild.remove();
      }
      root.insertBefore(range.createContextualFragment(parts.heading), groups[0]);
    }
    const changed = parts.groups.flatMap((text, index) => (text === shown.groups[index] ? [] : [index]));
    // The changed sections in one piece of text: each parse has a cost of its own.
    const sections = [...range.createContextualFragment(changed.map((index) => parts.groups[index]).join("")).children];
    changed.forEach((index, position) => {
      const section = sections[position];
      section.setAttribute("tabindex", "0");
      if (sameShape(groups[index], section)) {
        copyContent(groups[index], section);
      } else {
        groups[index].replaceWith(section);
      }
    });
  }

  // Hovering or focusing a section in the schematic marks its row, and a row its section.
  connectSchematic() {
    const schematic = byId("network-schematic");
    const mark = (id, on) => {
      for (const row of this.body.rows) {
        row.classList.toggle("highlighted", on && row.dataset.section === id);
      }
      for (const section of schematic.querySelectorAll("g[data-section]")) {
        section.classList.toggle("highlighted", on && section.dataset.section === id);
      }
    };
    const fromSchematic = (on) => (event) => {
      const section = event.target.closest && event.target.closest("g[data-section]");
      if (section) {
        mark(section.dataset.section, on);
      }
    };
    schematic.addEventListener("mouseover", fromSchematic(true));
    schematic.addEventListener("focusin", fromSchematic(true));
    schematic.addEventListener("mouseout", fromSchematic(false));
    schematic.addEventListener("focusout", fromSchematic(false));
    const fromTable = (on) => (event) => {
      const row = event.target.closest("tr");
      if (row) {
        mark(row.dataset.section, on);
      }
    };
    this.body.addEventListener("mouseover", fromTable(true));
    this.body.addEventListener("focusin", fromTable(true));
    this.body.addEventListener("mouseout", fromTable(false));
    this.body.addEventListener("focusout", fromTable(false));
  }

  select(row) {
    if (!row) {
      return;
    }
    if (this.selectedRow && this.selectedRow !== row) {
      this.selectedRow.classList.remove("selected");
      this.selectedRow.removeAttribute("aria-selected");
    }
    this.selectedRow = row;
    row.classList.add("selected");
    row.setAttribute("aria-selected", "true");
  }

  focusCell(row, column) {
    const input = row.querySelectorAll("input")[column];
    input.focus();
    input.select();
  }

  // A new row below the selected one, fed by it; at the end where no row is selected.
  addRow() {
    const parent = this.selectedRow;
    const cells = this.columns.map(() => "");
    cells[this.columns.indexOf("parent")] = parent ? parent.querySelector("input[name='id']").value : "";
    const row = this.newRow(cells, "");
    if (parent) {
      parent.after(row);
    } else {
      this.body.append(row);
    }
    this.forgetPlaces();
    this.calculate();
    this.focusCell(row, 0);
  }

  // The selected row goes; its children stay and name a parent no longer there.
  deleteRow() {
    const row = this.selectedRow;
    if (!row) {
      return;
    }
    const next = row.nextElementSibling || row.previousElementSibling;
    row.remove();
    this.selectedRow = null;
    this.forgetPlaces();
    this.calculate();
    if (next) {
      this.focusCell(next, 0);
    }
  }

  // Once rows are added or removed, the places a file gave them no longer hold: the library
  // names them by their lines in the exported CSV.
  forgetPlaces() {
    for (const row of this.body.rows) {
      row.dataset.place = "";
    }
  }

  startNew() {
    if (!window.confirm(NEW_NETWORK_QUESTION)) {
      return;
    }
    this.csvStyle = csvStyleOf({});
    this.showTable([], [{place: "", cells: []}]);
    this.calculate();
    this.focusCell(this.body.rows[0], 0);
  }

  // Enter moves down a column as in a spreadsheet, Shift+Enter up; Tab goes along the row by itself.
  moveOnEnter(event) {
    if (event.key !== "Enter" || event.isComposing || event.target.tagName !== "INPUT") {
      return;
    }
    event.preventDefault();
    const row = event.target.closest("tr");
    const column = [...row.querySelectorAll("input")].indexOf(event.target);
    const next = event.shiftKey ? row.previousElementSibling : row.nextElementSibling;
    if (next) {
      this.focusCell(next, column);
    }
  }

  // Cells copied from a spreadsheet fill the table from the cell where they land, with new
  // rows where the block reaches past the last one; a single text is an ordinary paste.
  pasteBlock(event) {
    const input = event.target;
    const text = event.clipboardData.getData("text/plain");
    if (input.tagName !== "INPUT" || !PASTE_BREAKS.test(text.replace(/(\r?\n)+$/, ""))) {
      return;
    }
    event.preventDefault();
    const block = this.talvoro.pastedCells(text);
    let row = input.closest("tr");
    const first = [...row.querySelectorAll("input")].indexOf(input);
    let added = false;
    for (const cells of block) {
      if (!row) {
        row = this.newRow(this.columns.map(() => ""), "");
        this.body.append(row);
        added = true;
      }
      const inputs = row.querySelectorAll("input");
      cells.forEach((cell, offset) => {
        if (first + offset < inputs.length) {
          inputs[first + offset].value = cell;
        }
      });
      row = row.nextElementSibling;
    }
    if (added) {
      this.forgetPlaces();
    }
    this.calculate();
  }

  importFile(fileInput) {
    const file = fileInput.files[0];
    if (!file) {
      return;
    }
    // The bytes as they are: the library tells the file's encoding, which decoding here would hide.
    file.arrayBuffer().then((buffer) => {
      fileInput.value = "";
      const reading = this.talvoro.readNetworkFile(file.name, new Uint8Array(buffer));
      this.showFileNote(reading.warnings);
      if (reading.errorLines.length > 0) {
        this.showReadingErrors(reading.errorLines);
        return;
      }
      this.csvStyle = csvStyleOf(reading);
      // A file with options gives all of them: those it leaves out are talvoro-calc's defaults.
      if (Object.keys(reading.options).length > 0) {
        byId("network-options").reset();
        this.setOptionTexts(reading.options);
      }
      this.showTable(reading.columns, reading.rows);
      this.calculate();
    });
  }

  // What the library says of a file as a whole, such as the encoding it was read in.
  showFileNote(warnings) {
    const note = byId("network-file-note");
    note.textContent = warnings.join(" ");
    note.hidden = warnings.length === 0;
  }

  // A file that cannot be read leaves the network as it is and shows why, without figures.
  showReadingErrors(lines) {
    this.showErrorLines(lines);
    this.showFigures({rows: []});
    this.showSummary([]);
    this.showBalancing(null);
    this.showSchematic("");
    this.enableExports(false);
  }

  // The exports write figures, so a network without them has none to give.
  enableExports(enabled) {
    for (const id of EXPORT_BUTTONS) {
      byId(id).disabled = !enabled;
    }
  }

  exportCsv() {
    saveText(this.page.csv(this.csvStyle), EXPORT_NAME + ".csv", "text/csv");
  }

  exportJson() {
    saveText(this.page.json(), EXPORT_NAME + ".json", "application/json");
  }

  exportSvg() {
    saveText(this.page.svg(), EXPORT_NAME + ".svg", "image/svg+xml");
  }

  // Every option field as it stands, empty and disabled ones too.
  optionFields() {
    const fields = {};
    for (const name of OPTION_NAMES) {
      const field = byId(optionId(name));
      fields[name] = CHECKBOX_OPTIONS.includes(name) ? (field.checked ? SWITCH_ON : SWITCH_OFF) : field.value;
    }
    return fields;
  }

  store(table) {
    const kept = {columns: table.columns, rows: table.rows, ...this.csvStyle, options: this.optionFields()};
    try {
      localStorage.setItem(STORAGE_KEY, JSON.stringify(kept));
    } catch (error) {
      console.warn("Netz nicht im Browser gespeichert:", error);
    }
  }

  // The network the browser kept, or one empty row.
  restore() {
    let kept = null;
    try {
      kept = JSON.parse(localStorage.getItem(STORAGE_KEY));
    } catch (error) {
      console.warn("Gespeichertes Netz nicht lesbar:", error);
    }
    if (kept && Array.isArray(kept.columns) && Array.isArray(kept.rows)) {
      this.csvStyle = csvStyleOf(kept);
      this.setOptionTexts(kept.options || {});
      this.showTable(kept.columns, kept.rows);
    } else {
      this.showTable([], [{place: "", cells: []}]);
    }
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
  new NetworkPageView(talvoro).start();
  registerOfflineCopy();
});
