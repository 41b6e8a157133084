#!/usr/bin/env python3
"""Writes the TIMES parameter definitions and the fixed items of the template databases.

Reads the declarations of the TIMES model, the notes in parameters.tsv, results.tsv and
labels.tsv, and the set flags of templates/seed/tblGROUPS.tsv; writes templates/seed/
tblPARAMDATA.tsv, tblPARAMRESULTS.tsv, tblGAMSTOZORVEL.tsv, tblITEMS.times.tsv and
tblSETS.times.tsv. See README.md for the position rules.
"""
import csv
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
SEED = HERE.parent.parent / "seed"

YEARS = range(1850, 2201)          # the years TIMES admits as year labels
NUMBERS = range(1, 201)            # curve numbers, ages and unit numbers

LABEL_SETS = {"IMPEXP": "IE", "SIDE": "SIDE", "UPT": "UPT", "TSLVL": "TSLVL", "STL": "TSLVL",
              "COSTAGG": "COSTAGG", "COM_VAR": "COM_VAR", "UC_GRPTYPE": "UC_GRPTYPE",
              "UC_NAME": "UC_NAME"}
NUMBER_SETS = {"J", "AGE", "UNIT"}
STORAGE_SETS = ("STG", "STGTSS", "STGIPS", "NST", "STK")
PARAMETER_SETS = {"process": "P_PRC", "commodity": "P_COM", "trade": "P_TRD", "constraint": "P_UC",
                  "timeslice": "P_TS", "regional": "P_REG", "stochastic": "P_STC", "set": "P_SET"}

# Clusters by (component, position); see tblCLUSTERS.tsv.
CLUSTER_GLOBAL, CLUSTER_COM, CLUSTER_COM_FLOW, CLUSTER_COM_UC = 1, 11, 12, 13
CLUSTER_CG, CLUSTER_PRC, CLUSTER_PRC_FLOW, CLUSTER_PRC_SECOND = 21, 31, 32, 33
CLUSTER_UC, CLUSTER_TS_OWN, CLUSTER_TS, CLUSTER_BILATERAL, CLUSTER_STOCH = 51, 61, 62, 41, 81


def read_tsv(path):
    with open(path, newline="", encoding="utf-8") as f:
        lines = [line for line in f if line.strip() and not line.startswith("#")]
    return list(csv.DictReader(lines, delimiter="\t", quoting=csv.QUOTE_NONE))


class Declarations:
    def __init__(self):
        folder = HERE / "declarations"
        self.parameters = {r["name"]: r for r in read_tsv(folder / "parameters.tsv")}
        self.sets = {r["name"]: r for r in read_tsv(folder / "sets.tsv")}
        self.aliases = {r["alias"]: r["set"] for r in read_tsv(folder / "aliases.tsv")}

    def base_set(self, name):
        while name in self.aliases and self.aliases[name] != name and self.aliases[name] != "*":
            name = self.aliases[name]
        return name

    def domains(self, symbol):
        row = self.parameters.get(symbol) or self.sets.get(symbol)
        if row is None:
            sys.exit(f"{symbol}: not a TIMES symbol; give domains=")
        text = row.get("domains", row.get("domain", ""))
        return [d for d in text.split(",") if d], row["source_file"].split(";")[0]


class Flags:
    """Set flags by component and set name, from tblGROUPS.tsv."""

    def __init__(self):
        self.flags = {(r["Component"], r["Group"]): int(r["Flag"])
                      for r in read_tsv(SEED / "tblGROUPS.tsv")}

    def __call__(self, component, group):
        return self.flags[(component, group)]

    def mask(self, component, groups):
        value = 0
        for group in groups:
            value |= self(component, group)
        return value


class Index:
    """One TIMES index of a parameter and where it is stored."""

    def __init__(self, domain, base):
        self.domain, self.base = domain, base
        self.token = None        # template token
        self.component = None    # component letter when stored in an item position
        self.region2 = False     # the item belongs to Region2
        self.flags = 1           # allowed sets at the position


def parse_options(text):
    options = {}
    for part in filter(None, (p.strip() for p in text.split(";"))):
        key, _, value = part.partition("=")
        options[key] = value if value else True
    return options


class Parameter:
    def __init__(self, note, decl, flags):
        self.name = note["name"]
        self.description = note["description"]
        self.unit = note["unit"]
        self.options = parse_options(note["options"] or "")
        self.symbol = self.options.get("gams", self.name)
        self.flags = flags
        if "domains" in self.options:
            domains, self.source = self.options["domains"].split(","), "workbench"
        else:
            domains, self.source = decl.domains(self.symbol)
        self.indices = [Index(d, decl.base_set(d)) for d in domains]
        self.positions = {}      # position -> Index
        self.place()
        self.check()

    # --- placing the indices -------------------------------------------------------------
    def place(self):
        if "pos" in self.options:
            self.place_explicit(self.options["pos"].split(","))
        else:
            self.place_by_rules()
        for index in self.positions.values():
            if index.component == "B":
                index.flags = self.flags("B", "BD" if index.base == "BND_TYPE" else "LIM")
            elif index.component == "K":
                index.flags = self.flags("K", LABEL_SETS[index.base])
        owners = {"T", "E", "D", "C", "S"}
        self.global_item = ("noglobal" not in self.options and 2 not in self.positions and
                            not any(i.component in owners for i in self.positions.values()))

    def kind(self, index):
        base = index.base
        if base in ("REG", "ALL_REG"):
            return "region"
        if base in ("ALLYEAR", "BOHYEAR", "EOHYEAR", "ITEM", "*"):
            return "year"
        if self.source == "initmty.stc" and base in ("J", "ALLSOW", "SOW"):
            return "stochastic"
        return {"PRC": "process", "UC_N": "constraint", "COM": "commodity", "COM_GRP": "group",
                "ALL_TS": "timeslice", "LIM": "bound", "BND_TYPE": "bound", "CUR": "currency",
                "IN_OUT": "inout", "UNITS_ACT": "unit", "UNITS_CAP": "unit"}.get(
            base, "label" if base in LABEL_SETS else "number" if base in NUMBER_SETS else "?")

    def place_explicit(self, tokens):
        if len(tokens) != len(self.indices):
            sys.exit(f"{self.name}: pos= needs {len(self.indices)} tokens")
        for index, token in zip(self.indices, tokens):
            index.token = token
            if token.isdigit():
                self.store(index, int(token), self.component_of(index))
        self.tid = not any(i.token == "Y" for i in self.indices)

    def place_by_rules(self):
        kinds = [self.kind(i) for i in self.indices]
        if "?" in kinds:
            sys.exit(f"{self.name}: no rule for index {self.indices[kinds.index('?')].domain}")
        years = [i for i, k in zip(self.indices, kinds) if k == "year"]
        data_year = years[0] if len(years) == 1 and years[0].base == "ALLYEAR" else None
        self.tid = data_year is None
        regions = [i for i, k in zip(self.indices, kinds) if k == "region"]
        for n, index in enumerate(regions):
            index.token = "R" if n == 0 else "R2"
        region2_at = self.indices.index(regions[1]) if len(regions) > 1 else None
        seen = set()
        for n, (index, kind) in enumerate(zip(self.indices, kinds)):
            # an index of a kind already met, after the second region, belongs to Region2
            index.region2 = region2_at is not None and n > region2_at and kind in seen
            seen.add(kind)
        if data_year is not None:
            data_year.token = "Y"
        stochastic = [i for i, k in zip(self.indices, kinds) if k == "stochastic"]
        if stochastic:
            stochastic[0].token = "6"
            self.store(stochastic[0], 6, "S")
            for extra in stochastic[1:]:
                extra.token = ""          # J,ALLSOW share one position: stage and state of world
            bases = {i.base for i in stochastic}
            stochastic[0].flags = self.flags("S", "SWPAIR" if len(stochastic) > 1 else
                                             "STAGE" if "J" in bases else "SOW")
        first = {}
        for index, kind in zip(self.indices, kinds):
            second = kind in first
            first.setdefault(kind, index)
            if kind == "constraint":
                self.claim(index, [3] if second else [1], "C")
            elif kind == "process":
                self.claim(index, [3] if second or "constraint" in kinds[:self.indices.index(index)]
                           else [1], "T")
            elif kind == "commodity":
                self.claim(index, ([6] if index.region2 else [3]) if second else [2], "E")
        for index, kind in zip(self.indices, kinds):
            if kind == "bound":
                self.claim(index, [6, 5], "B")
        for index, kind in zip(self.indices, kinds):
            if kind == "group":
                self.claim(index, [4, 3, 2] if index is not first[kind] else [3, 4, 2], "D")
            elif kind == "timeslice":
                own = "tsw" in self.options or index.region2
                self.claim(index, [5, 4] if own else [4, 5], "W")
        items = [i for i in years if i is not data_year]
        free = [p for p in (4, 5, 6, 3, 2, 1) if p not in self.positions][:len(items)]
        for index, position in zip(items, sorted(free)):
            self.claim(index, [position], "Y")
        for index, kind in zip(self.indices, kinds):
            if kind in ("label", "number"):
                self.claim(index, [6, 5, 4, 3, 2, 1], "K" if kind == "label" else "J")
            elif kind == "currency":
                index.token = "CUR"
            elif kind == "inout":
                index.token = ("'IN'" if self.name.endswith("-IN") else "'OUT'") \
                    if "ioname" in self.options else "IO"
            elif kind == "unit":
                index.token = "U:" + ("TACT" if index.base == "UNITS_ACT" else "TCAP") + "@1"

    def component_of(self, index):
        kind = self.kind(index)
        return {"constraint": "C", "process": "T", "commodity": "E", "group": "D", "timeslice": "W",
                "bound": "B", "year": "Y", "stochastic": "S", "label": "K", "number": "J"}[kind]

    def claim(self, index, preferences, component):
        for position in preferences:
            if position not in self.positions:
                index.token = str(position)
                self.store(index, position, component)
                return
        sys.exit(f"{self.name}: no free position for {index.domain}")

    def store(self, index, position, component):
        if position in self.positions:
            sys.exit(f"{self.name}: position {position} used twice")
        index.component = component
        self.positions[position] = index

    def check(self):
        for index in self.indices:
            if index.token is None:
                sys.exit(f"{self.name}: index {index.domain} not placed")
        bounds = [p for p, i in self.positions.items() if i.component == "B"]
        if any(p not in (5, 6) for p in bounds):
            sys.exit(f"{self.name}: a bound type must stand in Item5 or Item6")

    # --- derived fields -----------------------------------------------------------------
    @property
    def regional(self):
        return any(i.token == "R" for i in self.indices)

    @property
    def bilateral(self):
        return any(i.token == "R2" for i in self.indices)

    def component(self, p):
        if p in self.positions:
            return "1" if "rule" in self.options and p == 3 else self.positions[p].component
        return "G" if p == 2 and self.global_item else "X"

    def region_num(self, p):
        component = self.component(p)
        if component not in ("T", "E", "D", "C", "W"):
            return 0
        return 2 if self.positions[p].region2 else 1

    def cluster(self, p):
        c = self.component(p)
        components = [self.component(q) for q in range(1, 7)]
        if p == 6 and self.bilateral:
            return CLUSTER_BILATERAL
        if p == 6 and c == "S":
            return CLUSTER_STOCH
        if p == 1 and c == "T":
            flows = components[1] in ("E", "D") or components[2] == "D"
            return CLUSTER_PRC_FLOW if flows or self.trade else CLUSTER_PRC
        if p == 1 and c == "C":
            return CLUSTER_UC
        if p == 2 and c == "E":
            return {"C": CLUSTER_COM_UC, "T": CLUSTER_COM_FLOW}.get(components[0], CLUSTER_COM)
        if p == 2 and c == "G":
            return CLUSTER_GLOBAL
        if p == 3 and c == "D":
            return CLUSTER_CG
        if p == 3 and c == "T":
            return CLUSTER_PRC_SECOND
        if p == 4 and c == "W":
            return CLUSTER_TS
        if p == 5 and c == "W" and "tsw" in self.options:
            return CLUSTER_TS_OWN
        return 0

    @property
    def trade(self):
        return "IRE" in self.name or self.bilateral

    def group_flags(self, p):
        if self.component(p) == "X":
            return 0
        option = self.options.get(f"gf{p}")
        if option == "storage":
            return self.flags.mask("T", STORAGE_SETS)
        if option == "trade":
            return self.flags("T", "IRE")
        if option:
            return int(option)
        if "rule" in self.options and p == 1:
            return self.flags("C", "RULE_BASED")
        return self.positions[p].flags if p in self.positions else 1

    def compulsory_flags(self, p):
        position, _, mask = self.options.get("compulsory", "0:0").partition(":")
        return int(mask) if int(position) == p else 0

    def parameter_sets(self):
        c = [self.component(p) for p in range(1, 7)]
        kinds = {"process": c[0] == "T", "constraint": c[0] == "C", "trade": self.trade,
                 "commodity": c[0] not in ("T", "C") and (c[1] == "E" or c[2] == "D"),
                 "timeslice": "tsw" in self.options, "regional": c[1] == "G",
                 "stochastic": c[5] == "S", "set": "set" in self.options}
        return 1 | self.flags.mask("P", [PARAMETER_SETS[k] for k, on in kinds.items() if on])

    def gams_args(self):
        if "nodd" in self.options:
            return None
        tokens = [i.token for i in self.indices if i.token]
        return f"{self.symbol}({','.join(tokens)})" if tokens else self.symbol

    def units(self):
        parts = self.unit.split("/")
        (num, num_pos), (den, den_pos) = (parts[0].split("@"),
                                          parts[1].split("@") if len(parts) > 1 else ("-", "0"))
        return num, den, int(num_pos), int(den_pos)

    def row(self):
        bound = next((i for i in self.positions.values() if i.component == "B"), None)
        num, den, num_pos, den_pos = self.units()
        row = {}
        for p in range(1, 7):
            row[f"Component{p}"] = self.component(p)
        for p in range(1, 7):
            row[f"Component{p}RegionNum"] = self.region_num(p)
        for p in range(1, 7):
            row[f"Cluster{p}"] = self.cluster(p)
        for p in range(1, 7):
            row[f"GroupFlags{p}"] = self.group_flags(p)
        for p in range(1, 7):
            row[f"GroupFlagsExcl{p}"] = 0
        row["Parameter"] = self.name
        row["Description"] = self.description
        row["TID"] = self.tid
        row["Decimals"] = int(self.options.get("decimals", 0 if "set" in self.options else 4))
        row["Default"] = self.options.get("default")
        row["Compulsory"] = "compulsory" in self.options
        for p in range(1, 7):
            row[f"GroupFlagsComp{p}"] = self.compulsory_flags(p)
        row["GroupFlags"] = self.parameter_sets()
        row["GroupFlagsExcl"] = 0
        row["UnitCompNum"], row["UnitCompDen"] = num, den
        row["UnitItemPosNum"], row["UnitItemPosDen"] = num_pos, den_pos
        row["GAMSArgs"] = self.gams_args()
        row["Bound"] = bound is not None
        row["RegionInDD"] = self.regional
        row["IsGlobalParam"] = not self.regional
        row["LIMorBD"] = "-" if bound is None else "BD" if bound.base == "BND_TYPE" else "LIM"
        row["IEOptCodeDefault"] = ""
        row["INOUT"] = self.options.get("io", "N")
        row["IOinName"] = "ioname" in self.options
        if len(self.description) > 100:
            sys.exit(f"{self.name}: description longer than 100 characters")
        return row


def cell(value):
    if value is None:
        return "\\N"
    if isinstance(value, bool):
        return "True" if value else "False"
    return str(value)


def write_tsv(path, comment, header, rows):
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(f"# {comment}\n# Generated by templates/tools/times/generate.py: edit its sources, not this file.\n")
        f.write("\t".join(header) + "\n")
        for row in rows:
            f.write("\t".join(cell(row[h]) for h in header) + "\n")


def check_coverage(decl, kept):
    excluded = {r["parameter"] for r in read_tsv(HERE / "excluded-parameters.tsv")}
    inputs = {n for n, r in decl.parameters.items() if r["kind"] == "input"}
    missing = sorted(inputs - kept - excluded)
    both = sorted(kept & excluded)
    if missing or both:
        sys.exit(f"parameters without a row or a reason: {missing}; kept and excluded: {both}")


def fixed_items(flags):
    items = []
    for label in read_tsv(HERE / "labels.tsv"):
        c = label["component"]
        items.append((c, label["item"], label["description"],
                      flags(c, "LABEL" if c == "K" else "LIM") | flags.mask(c, label["sets"].split(","))))
    items.append(("D", "ACT", "Activity of a process (source of flows and emissions)",
                  flags("D", "COM_GRP") | flags("D", "CG_TYPE")))
    items += [("Y", y, "Year label", flags("Y", "ALLYEAR")) for y in ("BOH", "EOH")]
    items += [("Y", str(y), "Year label", flags("Y", "ALLYEAR")) for y in YEARS]
    items += [("J", str(n), "Index number", flags("J", "INDEX_NO")) for n in NUMBERS]
    # Items are keyed by region and name: a fixed item may not take the name of a template item.
    names = [i[1].upper() for i in items]
    names += [r["Item"].upper() for r in read_tsv(SEED / "tblITEMS.tsv") if r["Region"] == "-"]
    clashes = {n for n in names if names.count(n) > 1}
    if clashes:
        sys.exit(f"item names used twice in region '-': {sorted(clashes)}")
    return items


RESULT_COMPONENTS = {1: "T", 2: "E", 4: "W"}


def result_rows(flags):
    definitions, mappings = [], []
    for note in read_tsv(HERE / "results.tsv"):
        columns = dict(part.split(":") for part in note["columns"].split(","))
        items = {int(c): int(w) for c, w in columns.items() if c != "R"}
        components = {p: RESULT_COMPONENTS[p] for p in items}
        num, den = (note["unit"].split("/") + ["-@0"])[:2]
        row = {}
        for p in range(1, 7):
            row[f"Component{p}"] = components.get(p, "X")
        for p in range(1, 7):
            row[f"Component{p}RegionNum"] = 1 if p in components else 0
        for p in range(1, 7):
            c = components.get(p)
            row[f"Cluster{p}"] = {"T": CLUSTER_PRC_FLOW if 2 in components else CLUSTER_PRC,
                                  "E": CLUSTER_COM_FLOW if 1 in components else CLUSTER_COM,
                                  "W": CLUSTER_TS}.get(c, 0)
        for p in range(1, 7):
            row[f"GroupFlags{p}"] = 1 if p in components else 0
        row["Parameter"] = note["parameter"]
        row["Description"] = note["description"]
        row["TID"] = note["tid"] == "True"
        row["Decimals"] = 2
        row["Default"] = None
        row["Compulsory"] = False
        for p in range(1, 7):
            row[f"GroupFlagsExcl{p}"] = 0
        for p in range(1, 7):
            row[f"GroupFlagsComp{p}"] = 0
        row["GroupFlags"] = flags("R", "RESULT")
        row["GroupFlagsExcl"] = 0
        row["UnitCompNum"], row["UnitItemPosNum"] = num.split("@")
        row["UnitCompDen"], row["UnitItemPosDen"] = den.split("@")
        row["GAMSArgs"] = None
        row["Bound"] = False
        row["RegionInDD"] = note["parameter"] != "OBJZ"
        row["IsGlobalParam"] = note["parameter"] == "OBJZ"
        row["LIMorBD"] = "-"
        row["INOUT"] = "N"
        row["IOinName"] = False
        definitions.append(row)
        mapping = {"Parameter": note["parameter"], "GAMSParam": note["gams"], "TID": row["TID"],
                   "Total": False, "NumArgs": max(int(w) for w in columns.values())}
        mapping["ItemPos-1"] = int(columns["R"]) if "R" in columns else None
        mapping["ItemPos0"] = None
        for p in range(1, 7):
            mapping[f"ItemPos{p}"] = items.get(p)
        mappings.append(mapping)
    return definitions, mappings


def main():
    decl, flags = Declarations(), Flags()
    parameters = [Parameter(note, decl, flags) for note in read_tsv(HERE / "parameters.tsv")]
    check_coverage(decl, {p.symbol for p in parameters})
    rows = [p.row() for p in parameters]
    header = list(rows[0].keys())
    write_tsv(SEED / "tblPARAMDATA.tsv", "TIMES input parameters and the workbench's own rows.",
              header, rows)
    definitions, mappings = result_rows(flags)
    write_tsv(SEED / "tblPARAMRESULTS.tsv", "Result parameters that the run scripts write.",
              list(definitions[0].keys()), definitions)
    write_tsv(SEED / "tblGAMSTOZORVEL.tsv", "How each line of a results file becomes a result row.",
              list(mappings[0].keys()), mappings)
    items = fixed_items(flags)
    write_tsv(SEED / "tblITEMS.times.tsv",
              "Fixed items of region '-': bound types, labels, the group ACT, years and numbers.",
              ["Component", "Region", "Item", "Description"],
              [{"Component": c, "Region": "-", "Item": i, "Description": d} for c, i, d, _ in items])
    write_tsv(SEED / "tblSETS.times.tsv", "BASE set memberships of the fixed items of region '-'.",
              ["ScenarioName", "Region", "Item", "GroupFlags"],
              [{"ScenarioName": "BASE", "Region": "-", "Item": i, "GroupFlags": g}
               for _, i, _, g in items])


if __name__ == "__main__":
    main()
