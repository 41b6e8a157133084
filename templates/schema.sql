-- The tables of a TIMES model database, as every template holds them.
--
-- Declared as the database layer reads them back: Text(n) is VARCHAR(n) with COLLATE NOCASE and a
-- length check, so the declared size reads back as the field size; Memo is TEXT COLLATE NOCASE;
-- Long INTEGER; Integer SMALLINT; Yes/No BOOLEAN (0 / 1); Double DOUBLE; Single FLOAT; Date
-- DATETIME (local time as "YYYY-MM-DD HH:MM:SS"); AutoNumber INTEGER PRIMARY KEY AUTOINCREMENT.
-- The primary key is the index "PrimaryKey"; every other index is named "<table>.<index>".
-- Relations are foreign keys named after their primary and foreign table (a second relation
-- between the same two tables ends in "1").
--
-- {ITEM} stands for the item-name width (16, or 24 in the "-24" templates) and {SCEN} for the
-- scenario- and case-name width (12); the template build puts the numbers in.
--
-- Field order matters where rows are copied or inserted by position: the version upgrade keeps
-- tblPARAMDATA field 30 (Parameter), tblPARAMRESULTS 24 (Parameter), tblGAMSTOZORVEL 1 (GAMSParam),
-- tblITEMS 1-2 (Region, Item) and tblSETS 0-2 (ScenarioName, Region, Item), and fields that an
-- upgrade appends stand last, in the order it appends them. No table holds year columns here:
-- they are appended when a database is made from the template.

-- ------------------------------------------------------------------------------------------------
-- Settings and system definitions
-- ------------------------------------------------------------------------------------------------

-- Per-database settings: one text value per key (Booleans "True" / "False").
CREATE TABLE "tblUniversal" (
  "Key" VARCHAR(50) NOT NULL COLLATE NOCASE CHECK(length("Key") <= 50),
  "Value" VARCHAR(255) COLLATE NOCASE CHECK(length("Value") <= 255),
  CONSTRAINT "PrimaryKey" PRIMARY KEY ("Key")
);

-- Item components; TabPosition orders the data tabs (Null: no tab).
CREATE TABLE "tblCOMPONENTS" (
  "Component" VARCHAR(1) NOT NULL COLLATE NOCASE CHECK(length("Component") <= 1),
  "Description" VARCHAR(50) COLLATE NOCASE CHECK(length("Description") <= 50),
  "Plural" VARCHAR(50) COLLATE NOCASE CHECK(length("Plural") <= 50),
  "TruePlural" VARCHAR(50) COLLATE NOCASE CHECK(length("TruePlural") <= 50),
  "TabPosition" SMALLINT,
  "RequiresCluster" SMALLINT DEFAULT 0,
  "HasDefaultUnits" BOOLEAN DEFAULT 0,
  CONSTRAINT "PrimaryKey" PRIMARY KEY ("Component")
);

CREATE TABLE "tblSpecialTabs" (
  "TabPosition" SMALLINT NOT NULL,
  "TabName" VARCHAR(50) COLLATE NOCASE CHECK(length("TabName") <= 50),
  CONSTRAINT "PrimaryKey" PRIMARY KEY ("TabPosition")
);

CREATE TABLE "tblCLUSTERS" (
  "ClusterNo" SMALLINT NOT NULL,
  "ClusterDescription" VARCHAR(80) COLLATE NOCASE CHECK(length("ClusterDescription") <= 80),
  "TabComponent" VARCHAR(1) NOT NULL COLLATE NOCASE CHECK(length("TabComponent") <= 1),
  "ClusterItemPosNum" SMALLINT NOT NULL,
  CONSTRAINT "PrimaryKey" PRIMARY KEY ("ClusterNo")
);
CREATE INDEX "tblCLUSTERS.TabComponent" ON "tblCLUSTERS" ("TabComponent");

-- The sets of every component, one bit of Flag each. NewGroup stands last: the set-name upgrade
-- appends it. No relation may start from this table (its rows are replaced wholesale).
CREATE TABLE "tblGROUPS" (
  "Component" VARCHAR(1) NOT NULL COLLATE NOCASE CHECK(length("Component") <= 1),
  "Group" VARCHAR(20) NOT NULL COLLATE NOCASE CHECK(length("Group") <= 20),
  "Description" VARCHAR(80) COLLATE NOCASE CHECK(length("Description") <= 80),
  "ShortDesc" VARCHAR(80) COLLATE NOCASE CHECK(length("ShortDesc") <= 80),
  "Flag" INTEGER NOT NULL,
  "RegionInDD" BOOLEAN DEFAULT 0,
  "GAMSArgs" VARCHAR(50) COLLATE NOCASE CHECK(length("GAMSArgs") <= 50),
  "DisplayToUser" BOOLEAN DEFAULT 1,
  "GroupOrder" SMALLINT,
  "NewGroup" VARCHAR(12) NOT NULL COLLATE NOCASE CHECK(length("NewGroup") <= 12) CHECK(length("NewGroup") > 0),
  CONSTRAINT "PrimaryKey" PRIMARY KEY ("Group", "Component")
);
CREATE INDEX "tblGROUPS.NewGroup" ON "tblGROUPS" ("NewGroup");

-- Set trees of the item dialogs: a node is a sum of set flags.
CREATE TABLE "tblCREATEITEM" (
  "Component" VARCHAR(1) NOT NULL COLLATE NOCASE CHECK(length("Component") <= 1),
  "FlagsSelected" INTEGER NOT NULL,
  "FlagsNext" INTEGER NOT NULL,
  "FlagsNext2" INTEGER NOT NULL,
  "FlagsNext3" INTEGER NOT NULL,
  CONSTRAINT "PrimaryKey" PRIMARY KEY ("Component", "FlagsSelected")
);

-- The set tree used when unit defaults are edited.
CREATE TABLE "tblUNITDEFAULTSEDIT" (
  "Component" VARCHAR(1) NOT NULL COLLATE NOCASE CHECK(length("Component") <= 1),
  "FlagsSelected" INTEGER NOT NULL,
  "FlagsNext" INTEGER NOT NULL,
  "FlagsNext2" INTEGER NOT NULL,
  "FlagsNext3" INTEGER NOT NULL,
  CONSTRAINT "PrimaryKey" PRIMARY KEY ("Component", "FlagsSelected")
);

CREATE TABLE "tblUserGroups" (
  "UserGroupID" INTEGER PRIMARY KEY AUTOINCREMENT,
  "Component" VARCHAR(1) NOT NULL COLLATE NOCASE CHECK(length("Component") <= 1),
  "GroupFlag" INTEGER NOT NULL,
  "Description" VARCHAR(255) NOT NULL COLLATE NOCASE CHECK(length("Description") <= 255)
);
CREATE INDEX "tblUserGroups.ComponentAndFlag" ON "tblUserGroups" ("Component", "GroupFlag");
CREATE UNIQUE INDEX "tblUserGroups.Description" ON "tblUserGroups" ("Component", "Description");

-- Parameter definitions. Parameter is field 30 and the last four fields stand in the order
-- the version upgrade appends them; both positions are relied on when rows are copied by position.
CREATE TABLE "tblPARAMDATA" (
  "Component1" VARCHAR(1) DEFAULT 'X' COLLATE NOCASE CHECK(length("Component1") <= 1),
  "Component2" VARCHAR(1) DEFAULT 'X' COLLATE NOCASE CHECK(length("Component2") <= 1),
  "Component3" VARCHAR(1) DEFAULT 'X' COLLATE NOCASE CHECK(length("Component3") <= 1),
  "Component4" VARCHAR(1) DEFAULT 'X' COLLATE NOCASE CHECK(length("Component4") <= 1),
  "Component5" VARCHAR(1) DEFAULT 'X' COLLATE NOCASE CHECK(length("Component5") <= 1),
  "Component6" VARCHAR(1) DEFAULT 'X' COLLATE NOCASE CHECK(length("Component6") <= 1),
  "Component1RegionNum" SMALLINT DEFAULT 0,
  "Component2RegionNum" SMALLINT DEFAULT 0,
  "Component3RegionNum" SMALLINT DEFAULT 0,
  "Component4RegionNum" SMALLINT DEFAULT 0,
  "Component5RegionNum" SMALLINT DEFAULT 0,
  "Component6RegionNum" SMALLINT DEFAULT 0,
  "Cluster1" SMALLINT DEFAULT 0,
  "Cluster2" SMALLINT DEFAULT 0,
  "Cluster3" SMALLINT DEFAULT 0,
  "Cluster4" SMALLINT DEFAULT 0,
  "Cluster5" SMALLINT DEFAULT 0,
  "Cluster6" SMALLINT DEFAULT 0,
  "GroupFlags1" INTEGER DEFAULT 0,
  "GroupFlags2" INTEGER DEFAULT 0,
  "GroupFlags3" INTEGER DEFAULT 0,
  "GroupFlags4" INTEGER DEFAULT 0,
  "GroupFlags5" INTEGER DEFAULT 0,
  "GroupFlags6" INTEGER DEFAULT 0,
  "GroupFlagsExcl1" INTEGER DEFAULT 0,
  "GroupFlagsExcl2" INTEGER DEFAULT 0,
  "GroupFlagsExcl3" INTEGER DEFAULT 0,
  "GroupFlagsExcl4" INTEGER DEFAULT 0,
  "GroupFlagsExcl5" INTEGER DEFAULT 0,
  "GroupFlagsExcl6" INTEGER DEFAULT 0,
  "Parameter" VARCHAR(20) NOT NULL COLLATE NOCASE CHECK(length("Parameter") <= 20),
  "Description" VARCHAR(100) COLLATE NOCASE CHECK(length("Description") <= 100),
  "TID" BOOLEAN DEFAULT 0,
  "Decimals" SMALLINT DEFAULT 4,
  "Default" DOUBLE,
  "Compulsory" BOOLEAN DEFAULT 0,
  "GroupFlagsComp1" INTEGER DEFAULT 0,
  "GroupFlagsComp2" INTEGER DEFAULT 0,
  "GroupFlagsComp3" INTEGER DEFAULT 0,
  "GroupFlagsComp4" INTEGER DEFAULT 0,
  "GroupFlagsComp5" INTEGER DEFAULT 0,
  "GroupFlagsComp6" INTEGER DEFAULT 0,
  "GroupFlags" INTEGER DEFAULT 0,
  "GroupFlagsExcl" INTEGER DEFAULT 0,
  "UnitCompNum" VARCHAR(10) DEFAULT '-' COLLATE NOCASE CHECK(length("UnitCompNum") <= 10),
  "UnitCompDen" VARCHAR(10) DEFAULT '-' COLLATE NOCASE CHECK(length("UnitCompDen") <= 10),
  "UnitItemPosNum" SMALLINT DEFAULT 0,
  "UnitItemPosDen" SMALLINT DEFAULT 0,
  "GAMSArgs" VARCHAR(100) COLLATE NOCASE CHECK(length("GAMSArgs") <= 100),
  "Bound" BOOLEAN DEFAULT 0,
  "RegionInDD" BOOLEAN DEFAULT 0,
  "IsGlobalParam" BOOLEAN NOT NULL DEFAULT 0,
  "LIMorBD" VARCHAR(4) COLLATE NOCASE CHECK(length("LIMorBD") <= 4),
  "IEOptCodeDefault" VARCHAR(4) COLLATE NOCASE CHECK(length("IEOptCodeDefault") <= 4),
  "INOUT" VARCHAR(4) COLLATE NOCASE CHECK(length("INOUT") <= 4),
  "IOinName" BOOLEAN NOT NULL DEFAULT 0,
  CONSTRAINT "PrimaryKey" PRIMARY KEY ("Parameter")
);
CREATE UNIQUE INDEX "tblPARAMDATA.Parameter" ON "tblPARAMDATA" ("Parameter");

-- Result parameter definitions; Parameter is field 24.
CREATE TABLE "tblPARAMRESULTS" (
  "Component1" VARCHAR(1) DEFAULT 'X' COLLATE NOCASE CHECK(length("Component1") <= 1),
  "Component2" VARCHAR(1) DEFAULT 'X' COLLATE NOCASE CHECK(length("Component2") <= 1),
  "Component3" VARCHAR(1) DEFAULT 'X' COLLATE NOCASE CHECK(length("Component3") <= 1),
  "Component4" VARCHAR(1) DEFAULT 'X' COLLATE NOCASE CHECK(length("Component4") <= 1),
  "Component5" VARCHAR(1) DEFAULT 'X' COLLATE NOCASE CHECK(length("Component5") <= 1),
  "Component6" VARCHAR(1) DEFAULT 'X' COLLATE NOCASE CHECK(length("Component6") <= 1),
  "Component1RegionNum" SMALLINT DEFAULT 0,
  "Component2RegionNum" SMALLINT DEFAULT 0,
  "Component3RegionNum" SMALLINT DEFAULT 0,
  "Component4RegionNum" SMALLINT DEFAULT 0,
  "Component5RegionNum" SMALLINT DEFAULT 0,
  "Component6RegionNum" SMALLINT DEFAULT 0,
  "Cluster1" SMALLINT DEFAULT 0,
  "Cluster2" SMALLINT DEFAULT 0,
  "Cluster3" SMALLINT DEFAULT 0,
  "Cluster4" SMALLINT DEFAULT 0,
  "Cluster5" SMALLINT DEFAULT 0,
  "Cluster6" SMALLINT DEFAULT 0,
  "GroupFlags1" INTEGER DEFAULT 0,
  "GroupFlags2" INTEGER DEFAULT 0,
  "GroupFlags3" INTEGER DEFAULT 0,
  "GroupFlags4" INTEGER DEFAULT 0,
  "GroupFlags5" INTEGER DEFAULT 0,
  "GroupFlags6" INTEGER DEFAULT 0,
  "Parameter" VARCHAR(20) NOT NULL COLLATE NOCASE CHECK(length("Parameter") <= 20),
  "Description" VARCHAR(100) COLLATE NOCASE CHECK(length("Description") <= 100),
  "TID" BOOLEAN DEFAULT 0,
  "Decimals" SMALLINT DEFAULT 4,
  "Default" DOUBLE,
  "Compulsory" BOOLEAN DEFAULT 0,
  "GroupFlagsExcl1" INTEGER DEFAULT 0,
  "GroupFlagsExcl2" INTEGER DEFAULT 0,
  "GroupFlagsExcl3" INTEGER DEFAULT 0,
  "GroupFlagsExcl4" INTEGER DEFAULT 0,
  "GroupFlagsExcl5" INTEGER DEFAULT 0,
  "GroupFlagsExcl6" INTEGER DEFAULT 0,
  "GroupFlagsComp1" INTEGER DEFAULT 0,
  "GroupFlagsComp2" INTEGER DEFAULT 0,
  "GroupFlagsComp3" INTEGER DEFAULT 0,
  "GroupFlagsComp4" INTEGER DEFAULT 0,
  "GroupFlagsComp5" INTEGER DEFAULT 0,
  "GroupFlagsComp6" INTEGER DEFAULT 0,
  "GroupFlags" INTEGER DEFAULT 0,
  "GroupFlagsExcl" INTEGER DEFAULT 0,
  "UnitCompNum" VARCHAR(10) DEFAULT '-' COLLATE NOCASE CHECK(length("UnitCompNum") <= 10),
  "UnitCompDen" VARCHAR(10) DEFAULT '-' COLLATE NOCASE CHECK(length("UnitCompDen") <= 10),
  "UnitItemPosNum" SMALLINT DEFAULT 0,
  "UnitItemPosDen" SMALLINT DEFAULT 0,
  "GAMSArgs" VARCHAR(100) COLLATE NOCASE CHECK(length("GAMSArgs") <= 100),
  "Bound" BOOLEAN DEFAULT 0,
  "RegionInDD" BOOLEAN DEFAULT 0,
  "IsGlobalParam" BOOLEAN NOT NULL DEFAULT 0,
  "LIMorBD" VARCHAR(4) COLLATE NOCASE CHECK(length("LIMorBD") <= 4),
  "INOUT" VARCHAR(4) COLLATE NOCASE CHECK(length("INOUT") <= 4),
  "IOinName" BOOLEAN NOT NULL DEFAULT 0,
  CONSTRAINT "PrimaryKey" PRIMARY KEY ("Parameter")
);

-- How each result the GAMS side writes maps onto the results tables; GAMSParam is field 1.
CREATE TABLE "tblGAMSTOZORVEL" (
  "Parameter" VARCHAR(20) NOT NULL COLLATE NOCASE CHECK(length("Parameter") <= 20),
  "GAMSParam" VARCHAR(20) NOT NULL COLLATE NOCASE CHECK(length("GAMSParam") <= 20),
  "TID" BOOLEAN NOT NULL DEFAULT 0,
  "Total" BOOLEAN NOT NULL DEFAULT 0,
  "NumArgs" SMALLINT NOT NULL,
  "ItemPos-1" SMALLINT,
  "ItemPos0" SMALLINT,
  "ItemPos1" SMALLINT,
  "ItemPos2" SMALLINT,
  "ItemPos3" SMALLINT,
  "ItemPos4" SMALLINT,
  "ItemPos5" SMALLINT,
  "ItemPos6" SMALLINT,
  CONSTRAINT "PrimaryKey" PRIMARY KEY ("GAMSParam")
);

CREATE TABLE "tblINPUT_OUTPUT_PARAMS" (
  "Parameter" VARCHAR(20) NOT NULL COLLATE NOCASE CHECK(length("Parameter") <= 20),
  "InputParameter" BOOLEAN NOT NULL DEFAULT 0,
  "TID" BOOLEAN NOT NULL DEFAULT 0,
  "CommodityType" VARCHAR(1) COLLATE NOCASE CHECK(length("CommodityType") <= 1),
  "TechnologyType" VARCHAR(10) COLLATE NOCASE CHECK(length("TechnologyType") <= 10),
  "Reg2Item6" BOOLEAN DEFAULT 0,
  CONSTRAINT "PrimaryKey" PRIMARY KEY ("Parameter")
);

CREATE TABLE "tblInterExtrapolateOptions" (
  "IEOptCode" SMALLINT NOT NULL,
  "IEAction" VARCHAR(100) COLLATE NOCASE CHECK(length("IEAction") <= 100),
  CONSTRAINT "PrimaryKey" PRIMARY KEY ("IEOptCode")
);

CREATE TABLE "tblSingleVariants" (
  "VariantNo" SMALLINT NOT NULL,
  "VariantPos" SMALLINT NOT NULL,
  "VariantName" VARCHAR(20) NOT NULL COLLATE NOCASE CHECK(length("VariantName") <= 20),
  "VariantDesc" VARCHAR(100) NOT NULL COLLATE NOCASE CHECK(length("VariantDesc") <= 100),
  "VariantFormDesc" VARCHAR(100) NOT NULL COLLATE NOCASE CHECK(length("VariantFormDesc") <= 100),
  "VariantRowType" SMALLINT,
  "Optimizer" VARCHAR(20) COLLATE NOCASE CHECK(length("Optimizer") <= 20),
  "Available" BOOLEAN NOT NULL DEFAULT 0,
  "GamsDollarSetLines" TEXT COLLATE NOCASE,
  CONSTRAINT "PrimaryKey" PRIMARY KEY ("VariantName", "VariantNo")
);
CREATE UNIQUE INDEX "tblSingleVariants.VariantNoPos" ON "tblSingleVariants" ("VariantNo", "VariantPos");

CREATE TABLE "tblUnsupportedVariantCombinations" (
  "VariantName1" VARCHAR(20) NOT NULL COLLATE NOCASE CHECK(length("VariantName1") <= 20),
  "VariantName2" VARCHAR(20) NOT NULL COLLATE NOCASE CHECK(length("VariantName2") <= 20),
  CONSTRAINT "PrimaryKey" PRIMARY KEY ("VariantName1", "VariantName2")
);

CREATE TABLE "tblRESTechnologyConstants" (
  "TechnologyType" VARCHAR(10) NOT NULL COLLATE NOCASE CHECK(length("TechnologyType") <= 10),
  "TechnologyGroup" VARCHAR(20) COLLATE NOCASE CHECK(length("TechnologyGroup") <= 20),
  "TechnologyFlag" INTEGER,
  "TechnologyHeader" VARCHAR(50) COLLATE NOCASE CHECK(length("TechnologyHeader") <= 50),
  CONSTRAINT "PrimaryKey" PRIMARY KEY ("TechnologyType")
);
CREATE UNIQUE INDEX "tblRESTechnologyConstants.TechnologyFlag" ON "tblRESTechnologyConstants" ("TechnologyFlag");

-- ------------------------------------------------------------------------------------------------
-- Units
-- ------------------------------------------------------------------------------------------------

CREATE TABLE "tblUNITCOMPONENTS" (
  "UnitComponent" VARCHAR(10) NOT NULL COLLATE NOCASE CHECK(length("UnitComponent") <= 10),
  "Description" VARCHAR(50) COLLATE NOCASE CHECK(length("Description") <= 50),
  "Display" BOOLEAN DEFAULT 0,
  CONSTRAINT "PrimaryKey" PRIMARY KEY ("UnitComponent")
);

CREATE TABLE "tblUNITS" (
  "UnitID" VARCHAR(15) NOT NULL COLLATE NOCASE CHECK(length("UnitID") <= 15),
  "UnitDesc" VARCHAR(50) COLLATE NOCASE CHECK(length("UnitDesc") <= 50),
  CONSTRAINT "PrimaryKey" PRIMARY KEY ("UnitID")
);

-- A unit stays while any group lists it; a group row stays while items or defaults use it.
CREATE TABLE "tblUNITGROUPS" (
  "UnitComponent" VARCHAR(10) NOT NULL COLLATE NOCASE CHECK(length("UnitComponent") <= 10),
  "UnitID" VARCHAR(15) NOT NULL COLLATE NOCASE CHECK(length("UnitID") <= 15),
  CONSTRAINT "PrimaryKey" PRIMARY KEY ("UnitComponent", "UnitID"),
  CONSTRAINT "tblUNITCOMPONENTStblUNITGROUPS" FOREIGN KEY ("UnitComponent") REFERENCES "tblUNITCOMPONENTS" ("UnitComponent") ON UPDATE CASCADE ON DELETE NO ACTION,
  CONSTRAINT "tblUNITStblUNITGROUPS" FOREIGN KEY ("UnitID") REFERENCES "tblUNITS" ("UnitID") ON UPDATE CASCADE ON DELETE NO ACTION
);
CREATE INDEX "tblUNITGROUPS.~tblUNITStblUNITGROUPS" ON "tblUNITGROUPS" ("UnitID");

CREATE TABLE "tblUNITDEFAULTS" (
  "Component" VARCHAR(1) NOT NULL COLLATE NOCASE CHECK(length("Component") <= 1),
  "GroupFlags" INTEGER NOT NULL,
  "UnitComponent" VARCHAR(10) NOT NULL COLLATE NOCASE CHECK(length("UnitComponent") <= 10),
  "UnitDefault" VARCHAR(15) COLLATE NOCASE CHECK(length("UnitDefault") <= 15),
  CONSTRAINT "PrimaryKey" PRIMARY KEY ("Component", "GroupFlags", "UnitComponent"),
  CONSTRAINT "tblUNITGROUPStblUNITDEFAULTS" FOREIGN KEY ("UnitComponent", "UnitDefault") REFERENCES "tblUNITGROUPS" ("UnitComponent", "UnitID") ON UPDATE CASCADE ON DELETE NO ACTION
);
CREATE INDEX "tblUNITDEFAULTS.~tblUNITGROUPStblUNITDEFAULTS" ON "tblUNITDEFAULTS" ("UnitComponent", "UnitDefault");

CREATE TABLE "tblCAPUNITDEFAULTS" (
  "Component" VARCHAR(1) NOT NULL COLLATE NOCASE CHECK(length("Component") <= 1),
  "GroupFlags" INTEGER NOT NULL,
  "CapUnitDefault" DOUBLE,
  CONSTRAINT "PrimaryKey" PRIMARY KEY ("Component", "GroupFlags")
);

CREATE TABLE "tblUNITCONFLICTCHECK" (
  "Parameter" VARCHAR(20) NOT NULL COLLATE NOCASE CHECK(length("Parameter") <= 20),
  "GroupFlags1" INTEGER,
  "UnitComponent1" VARCHAR(10) NOT NULL COLLATE NOCASE CHECK(length("UnitComponent1") <= 10),
  "GroupFlags2" INTEGER,
  "UnitComponent2" VARCHAR(10) NOT NULL COLLATE NOCASE CHECK(length("UnitComponent2") <= 10),
  "AffectsTCAP" BOOLEAN DEFAULT 0,
  "AdviseUser" BOOLEAN DEFAULT 1,
  "TID" BOOLEAN DEFAULT 0,
  CONSTRAINT "PrimaryKey" PRIMARY KEY ("Parameter", "UnitComponent1", "UnitComponent2")
);

-- ------------------------------------------------------------------------------------------------
-- Regions, scenarios, items and set memberships
-- ------------------------------------------------------------------------------------------------

-- GroupFlags: 1 always, 2 internal, 4 external. "-" holds the rows copied into every new region.
CREATE TABLE "tblRegions" (
  "Component" VARCHAR(1) NOT NULL COLLATE NOCASE CHECK(length("Component") <= 1),
  "Region" VARCHAR(10) NOT NULL COLLATE NOCASE CHECK(length("Region") <= 10),
  "Description" VARCHAR(50) COLLATE NOCASE CHECK(length("Description") <= 50),
  "GroupFlags" INTEGER NOT NULL,
  "Comment" TEXT COLLATE NOCASE,
  CONSTRAINT "PrimaryKey" PRIMARY KEY ("Region")
);

CREATE TABLE "tblScenarios" (
  "ScenarioName" VARCHAR({SCEN}) NOT NULL COLLATE NOCASE CHECK(length("ScenarioName") <= {SCEN}),
  "Description" VARCHAR(100) COLLATE NOCASE CHECK(length("Description") <= 100),
  "Comment" TEXT COLLATE NOCASE,
  "CreateDate" DATETIME DEFAULT (strftime('%Y-%m-%d %H:%M:%S','now','localtime')),
  "ModifyDate" DATETIME DEFAULT (strftime('%Y-%m-%d %H:%M:%S','now','localtime')),
  "Selected" BOOLEAN DEFAULT 0,
  "Password" VARCHAR(14) COLLATE NOCASE CHECK(length("Password") <= 14),
  CONSTRAINT "PrimaryKey" PRIMARY KEY ("ScenarioName")
);

CREATE TABLE "tblITEMS" (
  "Component" VARCHAR(1) NOT NULL COLLATE NOCASE CHECK(length("Component") <= 1),
  "Region" VARCHAR(10) NOT NULL COLLATE NOCASE CHECK(length("Region") <= 10),
  "Item" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("Item") <= {ITEM}),
  "Description" VARCHAR(100) COLLATE NOCASE CHECK(length("Description") <= 100),
  "IsLibraryTechnology" BOOLEAN DEFAULT 0,
  CONSTRAINT "PrimaryKey" PRIMARY KEY ("Region", "Item"),
  CONSTRAINT "tblRegionstblITEMS" FOREIGN KEY ("Region") REFERENCES "tblRegions" ("Region") ON UPDATE CASCADE ON DELETE CASCADE
);
CREATE INDEX "tblITEMS.Item" ON "tblITEMS" ("Item");

-- Set memberships of an item in a scenario (the item is declared in that scenario).
CREATE TABLE "tblSETS" (
  "ScenarioName" VARCHAR({SCEN}) NOT NULL COLLATE NOCASE CHECK(length("ScenarioName") <= {SCEN}),
  "Region" VARCHAR(10) NOT NULL COLLATE NOCASE CHECK(length("Region") <= 10),
  "Item" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("Item") <= {ITEM}),
  "GroupFlags" INTEGER NOT NULL,
  CONSTRAINT "PrimaryKey" PRIMARY KEY ("ScenarioName", "Region", "Item"),
  CONSTRAINT "tblScenariostblSETS" FOREIGN KEY ("ScenarioName") REFERENCES "tblScenarios" ("ScenarioName") ON UPDATE CASCADE ON DELETE CASCADE,
  CONSTRAINT "tblITEMStblSETS" FOREIGN KEY ("Region", "Item") REFERENCES "tblITEMS" ("Region", "Item") ON UPDATE CASCADE ON DELETE CASCADE
);
CREATE INDEX "tblSETS.Item" ON "tblSETS" ("Item");
CREATE INDEX "tblSETS.~tblITEMStblSETS" ON "tblSETS" ("Region", "Item");

CREATE TABLE "tblItemsComments" (
  "ScenarioName" VARCHAR({SCEN}) NOT NULL COLLATE NOCASE CHECK(length("ScenarioName") <= {SCEN}),
  "Region" VARCHAR(10) NOT NULL COLLATE NOCASE CHECK(length("Region") <= 10),
  "Item" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("Item") <= {ITEM}),
  "Comment" TEXT COLLATE NOCASE,
  CONSTRAINT "PrimaryKey" PRIMARY KEY ("ScenarioName", "Region", "Item"),
  CONSTRAINT "tblSetstblItemsComments" FOREIGN KEY ("ScenarioName", "Region", "Item") REFERENCES "tblSETS" ("ScenarioName", "Region", "Item") ON UPDATE CASCADE ON DELETE CASCADE
);

-- The unit of an item per unit component; item "_" carries the money units of its region.
CREATE TABLE "tblITEMSUNITS" (
  "Region" VARCHAR(10) NOT NULL COLLATE NOCASE CHECK(length("Region") <= 10),
  "Item" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("Item") <= {ITEM}),
  "UnitComponent" VARCHAR(10) NOT NULL COLLATE NOCASE CHECK(length("UnitComponent") <= 10),
  "UnitID" VARCHAR(15) NOT NULL COLLATE NOCASE CHECK(length("UnitID") <= 15),
  CONSTRAINT "PrimaryKey" PRIMARY KEY ("Region", "Item", "UnitComponent"),
  CONSTRAINT "tblITEMStblITEMSUNITS" FOREIGN KEY ("Region", "Item") REFERENCES "tblITEMS" ("Region", "Item") ON UPDATE CASCADE ON DELETE CASCADE,
  CONSTRAINT "tblUNITGROUPStblITEMSUNITS" FOREIGN KEY ("UnitComponent", "UnitID") REFERENCES "tblUNITGROUPS" ("UnitComponent", "UnitID") ON UPDATE CASCADE ON DELETE NO ACTION
);
CREATE INDEX "tblITEMSUNITS.~tblUNITGROUPStblITEMSUNITS" ON "tblITEMSUNITS" ("UnitComponent", "UnitID");

-- ------------------------------------------------------------------------------------------------
-- Parameter data
-- ------------------------------------------------------------------------------------------------

-- Time-series data: the fixed fields, then one Double column T<year> per data period, appended
-- in ascending year order when a database is made (a template has none).
CREATE TABLE "tblTDATA" (
  "Region" VARCHAR(10) NOT NULL COLLATE NOCASE CHECK(length("Region") <= 10),
  "Region2" VARCHAR(10) NOT NULL DEFAULT '-' COLLATE NOCASE CHECK(length("Region2") <= 10),
  "Item1" VARCHAR({ITEM}) NOT NULL DEFAULT '-' COLLATE NOCASE CHECK(length("Item1") <= {ITEM}),
  "Item2" VARCHAR({ITEM}) NOT NULL DEFAULT '-' COLLATE NOCASE CHECK(length("Item2") <= {ITEM}),
  "Item3" VARCHAR({ITEM}) NOT NULL DEFAULT '-' COLLATE NOCASE CHECK(length("Item3") <= {ITEM}),
  "Item4" VARCHAR({ITEM}) NOT NULL DEFAULT '-' COLLATE NOCASE CHECK(length("Item4") <= {ITEM}),
  "Item5" VARCHAR({ITEM}) NOT NULL DEFAULT '-' COLLATE NOCASE CHECK(length("Item5") <= {ITEM}),
  "Item6" VARCHAR({ITEM}) NOT NULL DEFAULT '-' COLLATE NOCASE CHECK(length("Item6") <= {ITEM}),
  "ScenarioName" VARCHAR({SCEN}) NOT NULL COLLATE NOCASE CHECK(length("ScenarioName") <= {SCEN}),
  "Parameter" VARCHAR(20) NOT NULL COLLATE NOCASE CHECK(length("Parameter") <= 20),
  "LibraryOperator" VARCHAR(1) DEFAULT 'N' COLLATE NOCASE CHECK(length("LibraryOperator") <= 1),
  "HasComment" BOOLEAN DEFAULT 0,
  "IEOptCode" SMALLINT DEFAULT 0,
  CONSTRAINT "PrimaryKey" PRIMARY KEY ("Region", "Region2", "Item1", "Item2", "Item3", "Item4", "Item5", "Item6", "ScenarioName", "Parameter"),
  CONSTRAINT "tblScenariostblTDATA" FOREIGN KEY ("ScenarioName") REFERENCES "tblScenarios" ("ScenarioName") ON UPDATE CASCADE ON DELETE CASCADE,
  CONSTRAINT "tblRegionstblTDATA" FOREIGN KEY ("Region") REFERENCES "tblRegions" ("Region") ON UPDATE CASCADE ON DELETE CASCADE,
  CONSTRAINT "tblRegionstblTDATA1" FOREIGN KEY ("Region2") REFERENCES "tblRegions" ("Region") ON UPDATE CASCADE ON DELETE CASCADE
);
CREATE INDEX "tblTDATA.ScenarioName" ON "tblTDATA" ("ScenarioName");
CREATE INDEX "tblTDATA.ScenarioRegionParameter" ON "tblTDATA" ("ScenarioName", "Region", "Parameter", "Region2", "Item1", "Item2", "Item3", "Item4", "Item5", "Item6");
CREATE INDEX "tblTDATA.Parameter" ON "tblTDATA" ("Parameter");
CREATE INDEX "tblTDATA.~tblRegionstblTDATA1" ON "tblTDATA" ("Region2");

-- Time-independent data.
CREATE TABLE "tblTIDDATA" (
  "Region" VARCHAR(10) NOT NULL COLLATE NOCASE CHECK(length("Region") <= 10),
  "Region2" VARCHAR(10) NOT NULL DEFAULT '-' COLLATE NOCASE CHECK(length("Region2") <= 10),
  "Item1" VARCHAR({ITEM}) NOT NULL DEFAULT '-' COLLATE NOCASE CHECK(length("Item1") <= {ITEM}),
  "Item2" VARCHAR({ITEM}) NOT NULL DEFAULT '-' COLLATE NOCASE CHECK(length("Item2") <= {ITEM}),
  "Item3" VARCHAR({ITEM}) NOT NULL DEFAULT '-' COLLATE NOCASE CHECK(length("Item3") <= {ITEM}),
  "Item4" VARCHAR({ITEM}) NOT NULL DEFAULT '-' COLLATE NOCASE CHECK(length("Item4") <= {ITEM}),
  "Item5" VARCHAR({ITEM}) NOT NULL DEFAULT '-' COLLATE NOCASE CHECK(length("Item5") <= {ITEM}),
  "Item6" VARCHAR({ITEM}) NOT NULL DEFAULT '-' COLLATE NOCASE CHECK(length("Item6") <= {ITEM}),
  "ScenarioName" VARCHAR({SCEN}) NOT NULL COLLATE NOCASE CHECK(length("ScenarioName") <= {SCEN}),
  "Parameter" VARCHAR(20) NOT NULL COLLATE NOCASE CHECK(length("Parameter") <= 20),
  "LibraryOperator" VARCHAR(1) DEFAULT 'N' COLLATE NOCASE CHECK(length("LibraryOperator") <= 1),
  "HasComment" BOOLEAN DEFAULT 0,
  "Value" DOUBLE,
  CONSTRAINT "PrimaryKey" PRIMARY KEY ("Region", "Region2", "Item1", "Item2", "Item3", "Item4", "Item5", "Item6", "ScenarioName", "Parameter"),
  CONSTRAINT "tblScenariostblTIDDATA" FOREIGN KEY ("ScenarioName") REFERENCES "tblScenarios" ("ScenarioName") ON UPDATE CASCADE ON DELETE CASCADE,
  CONSTRAINT "tblRegionstblTIDDATA" FOREIGN KEY ("Region") REFERENCES "tblRegions" ("Region") ON UPDATE CASCADE ON DELETE CASCADE,
  CONSTRAINT "tblRegionstblTIDDATA1" FOREIGN KEY ("Region2") REFERENCES "tblRegions" ("Region") ON UPDATE CASCADE ON DELETE CASCADE
);
CREATE INDEX "tblTIDDATA.ScenarioName" ON "tblTIDDATA" ("ScenarioName");
CREATE INDEX "tblTIDDATA.ScenarioRegionParameter" ON "tblTIDDATA" ("ScenarioName", "Region", "Parameter", "Region2", "Item1", "Item2", "Item3", "Item4", "Item5", "Item6");
CREATE INDEX "tblTIDDATA.Parameter" ON "tblTIDDATA" ("Parameter");
CREATE INDEX "tblTIDDATA.~tblRegionstblTIDDATA1" ON "tblTIDDATA" ("Region2");

CREATE TABLE "tblTDataComments" (
  "Region" VARCHAR(10) NOT NULL COLLATE NOCASE CHECK(length("Region") <= 10),
  "Region2" VARCHAR(10) NOT NULL COLLATE NOCASE CHECK(length("Region2") <= 10),
  "Item1" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("Item1") <= {ITEM}),
  "Item2" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("Item2") <= {ITEM}),
  "Item3" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("Item3") <= {ITEM}),
  "Item4" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("Item4") <= {ITEM}),
  "Item5" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("Item5") <= {ITEM}),
  "Item6" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("Item6") <= {ITEM}),
  "ScenarioName" VARCHAR({SCEN}) NOT NULL COLLATE NOCASE CHECK(length("ScenarioName") <= {SCEN}),
  "Parameter" VARCHAR(20) NOT NULL COLLATE NOCASE CHECK(length("Parameter") <= 20),
  "Comment" TEXT COLLATE NOCASE,
  CONSTRAINT "PrimaryKey" PRIMARY KEY ("Region", "Region2", "Item1", "Item2", "Item3", "Item4", "Item5", "Item6", "ScenarioName", "Parameter"),
  CONSTRAINT "tblTDatatblTDataComments" FOREIGN KEY ("Region", "Region2", "Item1", "Item2", "Item3", "Item4", "Item5", "Item6", "ScenarioName", "Parameter") REFERENCES "tblTDATA" ("Region", "Region2", "Item1", "Item2", "Item3", "Item4", "Item5", "Item6", "ScenarioName", "Parameter") ON UPDATE CASCADE ON DELETE CASCADE
);

CREATE TABLE "tblTIDDataComments" (
  "Region" VARCHAR(10) NOT NULL COLLATE NOCASE CHECK(length("Region") <= 10),
  "Region2" VARCHAR(10) NOT NULL COLLATE NOCASE CHECK(length("Region2") <= 10),
  "Item1" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("Item1") <= {ITEM}),
  "Item2" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("Item2") <= {ITEM}),
  "Item3" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("Item3") <= {ITEM}),
  "Item4" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("Item4") <= {ITEM}),
  "Item5" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("Item5") <= {ITEM}),
  "Item6" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("Item6") <= {ITEM}),
  "ScenarioName" VARCHAR({SCEN}) NOT NULL COLLATE NOCASE CHECK(length("ScenarioName") <= {SCEN}),
  "Parameter" VARCHAR(20) NOT NULL COLLATE NOCASE CHECK(length("Parameter") <= 20),
  "Comment" TEXT COLLATE NOCASE,
  CONSTRAINT "PrimaryKey" PRIMARY KEY ("Region", "Region2", "Item1", "Item2", "Item3", "Item4", "Item5", "Item6", "ScenarioName", "Parameter"),
  CONSTRAINT "tblTIDDatatblTIDDataComments" FOREIGN KEY ("Region", "Region2", "Item1", "Item2", "Item3", "Item4", "Item5", "Item6", "ScenarioName", "Parameter") REFERENCES "tblTIDDATA" ("Region", "Region2", "Item1", "Item2", "Item3", "Item4", "Item5", "Item6", "ScenarioName", "Parameter") ON UPDATE CASCADE ON DELETE CASCADE
);

-- Not related to tblScenarios: scenario commands rename, copy and delete its rows themselves.
CREATE TABLE "tblTradeProcessAttributes" (
  "ScenarioName" VARCHAR({SCEN}) NOT NULL COLLATE NOCASE CHECK(length("ScenarioName") <= {SCEN}),
  "TradeProcessItem" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("TradeProcessItem") <= {ITEM}),
  "TypeOfTrade" VARCHAR(9) COLLATE NOCASE CHECK(length("TypeOfTrade") <= 9),
  "MarketRegion" VARCHAR(10) COLLATE NOCASE CHECK(length("MarketRegion") <= 10),
  "CommodityType" VARCHAR(3) COLLATE NOCASE CHECK(length("CommodityType") <= 3),
  "SameCommodityNameInAllRegions" BOOLEAN DEFAULT 0,
  "MasterCommodity" VARCHAR({ITEM}) COLLATE NOCASE CHECK(length("MasterCommodity") <= {ITEM}),
  CONSTRAINT "PrimaryKey" PRIMARY KEY ("ScenarioName", "TradeProcessItem")
);

-- ------------------------------------------------------------------------------------------------
-- Cases and results
-- ------------------------------------------------------------------------------------------------

CREATE TABLE "tblCases" (
  "CaseName" VARCHAR({SCEN}) NOT NULL COLLATE NOCASE CHECK(length("CaseName") <= {SCEN}),
  "Description" VARCHAR(255) COLLATE NOCASE CHECK(length("Description") <= 255),
  "CreateDate" DATETIME DEFAULT (strftime('%Y-%m-%d %H:%M:%S','now','localtime')),
  "Comment" TEXT COLLATE NOCASE,
  "ModelName" VARCHAR(255) COLLATE NOCASE CHECK(length("ModelName") <= 255),
  "ModelDesc" VARCHAR(255) NOT NULL COLLATE NOCASE CHECK(length("ModelDesc") <= 255) CHECK(length("ModelDesc") > 0),
  "StateOfWorld" VARCHAR(4) COLLATE NOCASE CHECK(length("StateOfWorld") <= 4),
  "FIXBOH" VARCHAR(4) COLLATE NOCASE CHECK(length("FIXBOH") <= 4),
  "FIXBOHRestartFile" VARCHAR(32) COLLATE NOCASE CHECK(length("FIXBOHRestartFile") <= 32),
  "TimeStep" VARCHAR(4) COLLATE NOCASE CHECK(length("TimeStep") <= 4),
  "Overlap" VARCHAR(4) COLLATE NOCASE CHECK(length("Overlap") <= 4),
  "ObjSetting" VARCHAR(6) COLLATE NOCASE CHECK(length("ObjSetting") <= 6),
  "DiscountSetting" VARCHAR(6) COLLATE NOCASE CHECK(length("DiscountSetting") <= 6),
  "Status" SMALLINT,
  "Selected" BOOLEAN DEFAULT 0,
  CONSTRAINT "PrimaryKey" PRIMARY KEY ("CaseName")
);
CREATE INDEX "tblCases.ModelDesc" ON "tblCases" ("ModelDesc");

CREATE TABLE "tblCasesScenarios" (
  "CaseName" VARCHAR({SCEN}) NOT NULL COLLATE NOCASE CHECK(length("CaseName") <= {SCEN}),
  "ScenarioName" VARCHAR({SCEN}) NOT NULL COLLATE NOCASE CHECK(length("ScenarioName") <= {SCEN}),
  "ScenarioOrder" SMALLINT,
  CONSTRAINT "PrimaryKey" PRIMARY KEY ("CaseName", "ScenarioName"),
  CONSTRAINT "tblCasestblCasesScenarios" FOREIGN KEY ("CaseName") REFERENCES "tblCases" ("CaseName") ON UPDATE CASCADE ON DELETE CASCADE,
  CONSTRAINT "tblScenariostblCasesScenarios" FOREIGN KEY ("ScenarioName") REFERENCES "tblScenarios" ("ScenarioName") ON UPDATE CASCADE ON DELETE CASCADE
);
CREATE INDEX "tblCasesScenarios.~tblScenariostblCasesScenarios" ON "tblCasesScenarios" ("ScenarioName");

CREATE TABLE "tblCasesRegions" (
  "CaseName" VARCHAR({SCEN}) NOT NULL COLLATE NOCASE CHECK(length("CaseName") <= {SCEN}),
  "Region" VARCHAR(10) NOT NULL COLLATE NOCASE CHECK(length("Region") <= 10),
  CONSTRAINT "PrimaryKey" PRIMARY KEY ("CaseName", "Region"),
  CONSTRAINT "tblCasestblCasesRegions" FOREIGN KEY ("CaseName") REFERENCES "tblCases" ("CaseName") ON UPDATE CASCADE ON DELETE CASCADE,
  CONSTRAINT "tblRegionstblCasesRegions" FOREIGN KEY ("Region") REFERENCES "tblRegions" ("Region") ON UPDATE CASCADE ON DELETE CASCADE
);
CREATE INDEX "tblCasesRegions.~tblRegionstblCasesRegions" ON "tblCasesRegions" ("Region");

-- Milestone years as four-digit texts; the option row holds its code and "0000".
CREATE TABLE "tblCasesMilestoneYears" (
  "CaseName" VARCHAR({SCEN}) NOT NULL COLLATE NOCASE CHECK(length("CaseName") <= {SCEN}),
  "MilestoneYear" VARCHAR(4) NOT NULL COLLATE NOCASE CHECK(length("MilestoneYear") <= 4),
  "BeginYear" VARCHAR(4) COLLATE NOCASE CHECK(length("BeginYear") <= 4),
  "EndYear" VARCHAR(4) COLLATE NOCASE CHECK(length("EndYear") <= 4),
  CONSTRAINT "PrimaryKey" PRIMARY KEY ("CaseName", "MilestoneYear"),
  CONSTRAINT "tblCasestblCasesMilestoneYears" FOREIGN KEY ("CaseName") REFERENCES "tblCases" ("CaseName") ON UPDATE CASCADE ON DELETE CASCADE
);

CREATE TABLE "tblCasesItems" (
  "CaseName" VARCHAR({SCEN}) NOT NULL COLLATE NOCASE CHECK(length("CaseName") <= {SCEN}),
  "Region" VARCHAR(10) NOT NULL COLLATE NOCASE CHECK(length("Region") <= 10),
  "Item" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("Item") <= {ITEM}),
  "GroupFlags" INTEGER,
  CONSTRAINT "PrimaryKey" PRIMARY KEY ("CaseName", "Region", "Item"),
  CONSTRAINT "tblCasestblCasesItems" FOREIGN KEY ("CaseName") REFERENCES "tblCases" ("CaseName") ON UPDATE CASCADE ON DELETE CASCADE,
  CONSTRAINT "tblRegionstblCasesItems" FOREIGN KEY ("Region") REFERENCES "tblRegions" ("Region") ON UPDATE CASCADE ON DELETE CASCADE
);
CREATE INDEX "tblCasesItems.~tblRegionstblCasesItems" ON "tblCasesItems" ("Region");

-- The default milestone years (CaseName "_DEFAULT"); deliberately not related to tblCases.
CREATE TABLE "tblDefaultMilestoneYears" (
  "CaseName" VARCHAR({SCEN}) NOT NULL COLLATE NOCASE CHECK(length("CaseName") <= {SCEN}),
  "MilestoneYear" VARCHAR(4) NOT NULL COLLATE NOCASE CHECK(length("MilestoneYear") <= 4),
  "BeginYear" VARCHAR(4) COLLATE NOCASE CHECK(length("BeginYear") <= 4),
  "EndYear" VARCHAR(4) COLLATE NOCASE CHECK(length("EndYear") <= 4),
  CONSTRAINT "PrimaryKey" PRIMARY KEY ("CaseName", "MilestoneYear")
);

-- Time-series results: ten fixed fields, then one Single column T<year> per results period.
CREATE TABLE "tblTRESULTS" (
  "CaseName" VARCHAR({SCEN}) NOT NULL COLLATE NOCASE CHECK(length("CaseName") <= {SCEN}),
  "Parameter" VARCHAR(20) NOT NULL COLLATE NOCASE CHECK(length("Parameter") <= 20),
  "Region" VARCHAR(10) NOT NULL COLLATE NOCASE CHECK(length("Region") <= 10),
  "Region2" VARCHAR(10) NOT NULL COLLATE NOCASE CHECK(length("Region2") <= 10),
  "Item1" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("Item1") <= {ITEM}),
  "Item2" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("Item2") <= {ITEM}),
  "Item3" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("Item3") <= {ITEM}),
  "Item4" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("Item4") <= {ITEM}),
  "Item5" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("Item5") <= {ITEM}),
  "Item6" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("Item6") <= {ITEM}),
  CONSTRAINT "PrimaryKey" PRIMARY KEY ("Region", "Region2", "Item1", "Item2", "Item3", "Item4", "Item5", "Item6", "CaseName", "Parameter"),
  CONSTRAINT "tblCasestblTRESULTS" FOREIGN KEY ("CaseName") REFERENCES "tblCases" ("CaseName") ON UPDATE CASCADE ON DELETE CASCADE,
  CONSTRAINT "tblRegionstblTRESULTS" FOREIGN KEY ("Region") REFERENCES "tblRegions" ("Region") ON UPDATE CASCADE ON DELETE CASCADE
);
CREATE INDEX "tblTRESULTS.CaseName" ON "tblTRESULTS" ("CaseName");

CREATE TABLE "tblTIDRESULTS" (
  "CaseName" VARCHAR({SCEN}) NOT NULL COLLATE NOCASE CHECK(length("CaseName") <= {SCEN}),
  "Parameter" VARCHAR(20) NOT NULL COLLATE NOCASE CHECK(length("Parameter") <= 20),
  "Region" VARCHAR(10) NOT NULL COLLATE NOCASE CHECK(length("Region") <= 10),
  "Region2" VARCHAR(10) NOT NULL COLLATE NOCASE CHECK(length("Region2") <= 10),
  "Item1" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("Item1") <= {ITEM}),
  "Item2" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("Item2") <= {ITEM}),
  "Item3" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("Item3") <= {ITEM}),
  "Item4" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("Item4") <= {ITEM}),
  "Item5" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("Item5") <= {ITEM}),
  "Item6" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("Item6") <= {ITEM}),
  "Value" FLOAT,
  CONSTRAINT "PrimaryKey" PRIMARY KEY ("Region", "Region2", "Item1", "Item2", "Item3", "Item4", "Item5", "Item6", "CaseName", "Parameter"),
  CONSTRAINT "tblCasestblTIDRESULTS" FOREIGN KEY ("CaseName") REFERENCES "tblCases" ("CaseName") ON UPDATE CASCADE ON DELETE CASCADE,
  CONSTRAINT "tblRegionstblTIDRESULTS" FOREIGN KEY ("Region") REFERENCES "tblRegions" ("Region") ON UPDATE CASCADE ON DELETE CASCADE
);
CREATE INDEX "tblTIDRESULTS.CaseName" ON "tblTIDRESULTS" ("CaseName");

-- ------------------------------------------------------------------------------------------------
-- Items filters, saved grid filters, batches and remembered import settings
-- ------------------------------------------------------------------------------------------------

-- Process items filters; rows are inserted by position, so the order binds.
CREATE TABLE "tblItemsFilters" (
  "Region" VARCHAR(10) NOT NULL COLLATE NOCASE CHECK(length("Region") <= 10),
  "Item" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("Item") <= {ITEM}),
  "Component" VARCHAR(1) NOT NULL COLLATE NOCASE CHECK(length("Component") <= 1),
  "Description" VARCHAR(100) COLLATE NOCASE CHECK(length("Description") <= 100),
  "FilterFlags" INTEGER,
  "ModifyDate" DATETIME DEFAULT (strftime('%Y-%m-%d %H:%M:%S','now','localtime')),
  "Comment" TEXT COLLATE NOCASE,
  "IncFilter1" TEXT COLLATE NOCASE,
  "IncFilter2" TEXT COLLATE NOCASE,
  "IncFilter3" TEXT COLLATE NOCASE,
  "IncFilter4" TEXT COLLATE NOCASE,
  "ExcFilter1" TEXT COLLATE NOCASE,
  "ExcFilter2" TEXT COLLATE NOCASE,
  "ExcFilter3" TEXT COLLATE NOCASE,
  "ExcFilter4" TEXT COLLATE NOCASE,
  CONSTRAINT "PrimaryKey" PRIMARY KEY ("Region", "Item")
);

CREATE TABLE "tblItemsFiltersCells" (
  "Region" VARCHAR(10) NOT NULL COLLATE NOCASE CHECK(length("Region") <= 10),
  "Item" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("Item") <= {ITEM}),
  "Row" SMALLINT NOT NULL,
  "Col" SMALLINT NOT NULL,
  "Included" BOOLEAN NOT NULL DEFAULT 0,
  "Text" VARCHAR(255) COLLATE NOCASE CHECK(length("Text") <= 255),
  CONSTRAINT "PrimaryKey" PRIMARY KEY ("Region", "Item", "Row", "Col", "Included")
);

CREATE TABLE "tblFilterNames" (
  "FilterID" INTEGER PRIMARY KEY AUTOINCREMENT,
  "FilterName" VARCHAR(70) COLLATE NOCASE CHECK(length("FilterName") <= 70),
  "FilterDescription" VARCHAR(90) COLLATE NOCASE CHECK(length("FilterDescription") <= 90),
  "FilterCaseComparison" VARCHAR(20) COLLATE NOCASE CHECK(length("FilterCaseComparison") <= 20),
  "FilterData" BOOLEAN DEFAULT 0,
  "FilterResults" BOOLEAN DEFAULT 0
);
CREATE UNIQUE INDEX "tblFilterNames.FilterName" ON "tblFilterNames" ("FilterName");

CREATE TABLE "tblFilterCells" (
  "FilterID" INTEGER NOT NULL,
  "TimeSeries" BOOLEAN NOT NULL DEFAULT 0,
  "Row" SMALLINT NOT NULL,
  "Col" SMALLINT NOT NULL,
  "Text" VARCHAR(255) COLLATE NOCASE CHECK(length("Text") <= 255),
  CONSTRAINT "PrimaryKey" PRIMARY KEY ("FilterID", "TimeSeries", "Row", "Col")
);

-- Stored batches; linked to their cases by name only, on purpose.
CREATE TABLE "tblBatches" (
  "BatchName" VARCHAR(20) NOT NULL COLLATE NOCASE CHECK(length("BatchName") <= 20) CHECK(length("BatchName") > 0),
  "BatchDesc" VARCHAR(100) NOT NULL COLLATE NOCASE CHECK(length("BatchDesc") <= 100) CHECK(length("BatchDesc") > 0),
  "CreateDate" DATETIME DEFAULT (strftime('%Y-%m-%d %H:%M:%S','now','localtime')),
  "ModifyDate" DATETIME DEFAULT (strftime('%Y-%m-%d %H:%M:%S','now','localtime')),
  "Comment" TEXT COLLATE NOCASE,
  CONSTRAINT "PrimaryKey" PRIMARY KEY ("BatchName")
);

CREATE TABLE "tblBatchesCases" (
  "BatchName" VARCHAR(20) NOT NULL COLLATE NOCASE CHECK(length("BatchName") <= 20),
  "CaseName" VARCHAR({SCEN}) NOT NULL COLLATE NOCASE CHECK(length("CaseName") <= {SCEN}),
  "CaseOrder" SMALLINT NOT NULL DEFAULT 0,
  CONSTRAINT "PrimaryKey" PRIMARY KEY ("BatchName", "CaseName")
);
CREATE INDEX "tblBatchesCases.BatchName" ON "tblBatchesCases" ("BatchName");
CREATE INDEX "tblBatchesCases.CaseName" ON "tblBatchesCases" ("CaseName");

-- Remembered Excel import settings per scenario (kept by name, not related to tblScenarios).
CREATE TABLE "tblImportFromExcelSettings" (
  "ScenarioName" VARCHAR({SCEN}) NOT NULL COLLATE NOCASE CHECK(length("ScenarioName") <= {SCEN}) CHECK(length("ScenarioName") > 0),
  "DateLastImported" DATETIME NOT NULL DEFAULT (strftime('%Y-%m-%d %H:%M:%S','now','localtime')),
  "DeleteResultsForTargetScenario" BOOLEAN DEFAULT 0,
  "StrongChecking" BOOLEAN DEFAULT 0,
  "MergeOverwrite" BOOLEAN DEFAULT 0,
  "DeleteParamInfoInTargetScenario" BOOLEAN DEFAULT 0,
  "DeleteAllInfoInTargetScenario" BOOLEAN DEFAULT 0,
  "UseLIFEtoSetRESID" BOOLEAN DEFAULT 0,
  "SetIBONDUPwhereRESID" BOOLEAN DEFAULT 0,
  "IgnoreWhereRESIDis0" BOOLEAN DEFAULT 0,
  "CreateCompulsoryParams" BOOLEAN DEFAULT 0,
  "PromptUserWhereErrors" BOOLEAN DEFAULT 0,
  "ImportErrorFreeFiles" BOOLEAN DEFAULT 0,
  "ImportErrorFreeRecords" BOOLEAN DEFAULT 0,
  CONSTRAINT "PrimaryKey" PRIMARY KEY ("ScenarioName")
);

CREATE TABLE "tblImportFromExcelFiles" (
  "ScenarioName" VARCHAR({SCEN}) NOT NULL COLLATE NOCASE CHECK(length("ScenarioName") <= {SCEN}) CHECK(length("ScenarioName") > 0),
  "ExcelFileOrder" SMALLINT NOT NULL,
  "ExcelFileName" VARCHAR(255) NOT NULL COLLATE NOCASE CHECK(length("ExcelFileName") <= 255) CHECK(length("ExcelFileName") > 0),
  CONSTRAINT "PrimaryKey" PRIMARY KEY ("ScenarioName", "ExcelFileOrder")
);
CREATE INDEX "tblImportFromExcelFiles.ScenarioName" ON "tblImportFromExcelFiles" ("ScenarioName");
CREATE INDEX "tblImportFromExcelFiles.ExcelFileOrder" ON "tblImportFromExcelFiles" ("ExcelFileOrder");

-- ------------------------------------------------------------------------------------------------
-- Work tables (emptied before use)
-- ------------------------------------------------------------------------------------------------

CREATE TABLE "tblTDataTemp" (
  "Region" VARCHAR(10) NOT NULL COLLATE NOCASE CHECK(length("Region") <= 10),
  "Region2" VARCHAR(10) NOT NULL DEFAULT '-' COLLATE NOCASE CHECK(length("Region2") <= 10),
  "Item1" VARCHAR({ITEM}) NOT NULL DEFAULT '-' COLLATE NOCASE CHECK(length("Item1") <= {ITEM}),
  "Item2" VARCHAR({ITEM}) NOT NULL DEFAULT '-' COLLATE NOCASE CHECK(length("Item2") <= {ITEM}),
  "Item3" VARCHAR({ITEM}) NOT NULL DEFAULT '-' COLLATE NOCASE CHECK(length("Item3") <= {ITEM}),
  "Item4" VARCHAR({ITEM}) NOT NULL DEFAULT '-' COLLATE NOCASE CHECK(length("Item4") <= {ITEM}),
  "Item5" VARCHAR({ITEM}) NOT NULL DEFAULT '-' COLLATE NOCASE CHECK(length("Item5") <= {ITEM}),
  "Item6" VARCHAR({ITEM}) NOT NULL DEFAULT '-' COLLATE NOCASE CHECK(length("Item6") <= {ITEM}),
  "ScenarioName" VARCHAR({SCEN}) NOT NULL COLLATE NOCASE CHECK(length("ScenarioName") <= {SCEN}),
  "Parameter" VARCHAR(20) NOT NULL COLLATE NOCASE CHECK(length("Parameter") <= 20),
  "LibraryOperator" VARCHAR(1) DEFAULT 'N' COLLATE NOCASE CHECK(length("LibraryOperator") <= 1),
  "HasComment" BOOLEAN DEFAULT 0,
  "IEOptCode" SMALLINT DEFAULT 0,
  CONSTRAINT "PrimaryKey" PRIMARY KEY ("Region", "Region2", "Item1", "Item2", "Item3", "Item4", "Item5", "Item6", "ScenarioName", "Parameter")
);

CREATE TABLE "tblTIDDataTemp" (
  "Region" VARCHAR(10) NOT NULL COLLATE NOCASE CHECK(length("Region") <= 10),
  "Region2" VARCHAR(10) NOT NULL DEFAULT '-' COLLATE NOCASE CHECK(length("Region2") <= 10),
  "Item1" VARCHAR({ITEM}) NOT NULL DEFAULT '-' COLLATE NOCASE CHECK(length("Item1") <= {ITEM}),
  "Item2" VARCHAR({ITEM}) NOT NULL DEFAULT '-' COLLATE NOCASE CHECK(length("Item2") <= {ITEM}),
  "Item3" VARCHAR({ITEM}) NOT NULL DEFAULT '-' COLLATE NOCASE CHECK(length("Item3") <= {ITEM}),
  "Item4" VARCHAR({ITEM}) NOT NULL DEFAULT '-' COLLATE NOCASE CHECK(length("Item4") <= {ITEM}),
  "Item5" VARCHAR({ITEM}) NOT NULL DEFAULT '-' COLLATE NOCASE CHECK(length("Item5") <= {ITEM}),
  "Item6" VARCHAR({ITEM}) NOT NULL DEFAULT '-' COLLATE NOCASE CHECK(length("Item6") <= {ITEM}),
  "ScenarioName" VARCHAR({SCEN}) NOT NULL COLLATE NOCASE CHECK(length("ScenarioName") <= {SCEN}),
  "Parameter" VARCHAR(20) NOT NULL COLLATE NOCASE CHECK(length("Parameter") <= 20),
  "LibraryOperator" VARCHAR(1) DEFAULT 'N' COLLATE NOCASE CHECK(length("LibraryOperator") <= 1),
  "HasComment" BOOLEAN DEFAULT 0,
  "Value" DOUBLE,
  CONSTRAINT "PrimaryKey" PRIMARY KEY ("Region", "Region2", "Item1", "Item2", "Item3", "Item4", "Item5", "Item6", "ScenarioName", "Parameter")
);

CREATE TABLE "tblTResultsTemp" (
  "CaseName" VARCHAR({SCEN}) NOT NULL COLLATE NOCASE CHECK(length("CaseName") <= {SCEN}),
  "Parameter" VARCHAR(20) NOT NULL COLLATE NOCASE CHECK(length("Parameter") <= 20),
  "Region" VARCHAR(10) NOT NULL COLLATE NOCASE CHECK(length("Region") <= 10),
  "Region2" VARCHAR(10) NOT NULL COLLATE NOCASE CHECK(length("Region2") <= 10),
  "Item1" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("Item1") <= {ITEM}),
  "Item2" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("Item2") <= {ITEM}),
  "Item3" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("Item3") <= {ITEM}),
  "Item4" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("Item4") <= {ITEM}),
  "Item5" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("Item5") <= {ITEM}),
  "Item6" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("Item6") <= {ITEM}),
  CONSTRAINT "PrimaryKey" PRIMARY KEY ("Region", "Region2", "Item1", "Item2", "Item3", "Item4", "Item5", "Item6", "CaseName", "Parameter")
);

CREATE TABLE "tblTIDResultsTemp" (
  "CaseName" VARCHAR({SCEN}) NOT NULL COLLATE NOCASE CHECK(length("CaseName") <= {SCEN}),
  "Parameter" VARCHAR(20) NOT NULL COLLATE NOCASE CHECK(length("Parameter") <= 20),
  "Region" VARCHAR(10) NOT NULL COLLATE NOCASE CHECK(length("Region") <= 10),
  "Region2" VARCHAR(10) NOT NULL COLLATE NOCASE CHECK(length("Region2") <= 10),
  "Item1" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("Item1") <= {ITEM}),
  "Item2" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("Item2") <= {ITEM}),
  "Item3" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("Item3") <= {ITEM}),
  "Item4" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("Item4") <= {ITEM}),
  "Item5" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("Item5") <= {ITEM}),
  "Item6" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("Item6") <= {ITEM}),
  "Value" FLOAT,
  CONSTRAINT "PrimaryKey" PRIMARY KEY ("Region", "Region2", "Item1", "Item2", "Item3", "Item4", "Item5", "Item6", "CaseName", "Parameter")
);

CREATE TABLE "tblProcessesTemp" (
  "ScenarioName" VARCHAR({SCEN}) NOT NULL COLLATE NOCASE CHECK(length("ScenarioName") <= {SCEN}),
  "Region" VARCHAR(10) NOT NULL COLLATE NOCASE CHECK(length("Region") <= 10),
  "Process" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("Process") <= {ITEM}),
  CONSTRAINT "PrimaryKey" PRIMARY KEY ("ScenarioName", "Region", "Process")
);

CREATE TABLE "tblProcessIOCommOrPCGTemp" (
  "ScenarioName" VARCHAR({SCEN}) NOT NULL COLLATE NOCASE CHECK(length("ScenarioName") <= {SCEN}),
  "Region" VARCHAR(10) NOT NULL COLLATE NOCASE CHECK(length("Region") <= 10),
  "Process" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("Process") <= {ITEM}),
  "TopologyParam" VARCHAR(20) NOT NULL COLLATE NOCASE CHECK(length("TopologyParam") <= 20),
  "IOCommOrPCG" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("IOCommOrPCG") <= {ITEM}),
  CONSTRAINT "PrimaryKey" PRIMARY KEY ("ScenarioName", "Region", "Process", "TopologyParam", "IOCommOrPCG")
);

CREATE TABLE "tblProcessTrueCGTemp" (
  "ScenarioName" VARCHAR({SCEN}) NOT NULL COLLATE NOCASE CHECK(length("ScenarioName") <= {SCEN}),
  "Region" VARCHAR(10) NOT NULL COLLATE NOCASE CHECK(length("Region") <= 10),
  "Process" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("Process") <= {ITEM}),
  "TrueCG" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("TrueCG") <= {ITEM}),
  CONSTRAINT "PrimaryKey" PRIMARY KEY ("ScenarioName", "Region", "TrueCG", "Process")
);

CREATE TABLE "tblItemsFilterApplyTemp" (
  "Component" VARCHAR(1) NOT NULL COLLATE NOCASE CHECK(length("Component") <= 1),
  "ScenarioOrCaseName" VARCHAR({SCEN}) NOT NULL COLLATE NOCASE CHECK(length("ScenarioOrCaseName") <= {SCEN}),
  "Region" VARCHAR(10) NOT NULL COLLATE NOCASE CHECK(length("Region") <= 10),
  "Item" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("Item") <= {ITEM}),
  "Description" VARCHAR(100) NOT NULL COLLATE NOCASE CHECK(length("Description") <= 100),
  "IsLibraryTechnology" BOOLEAN NOT NULL DEFAULT 0,
  "GroupFlags" INTEGER NOT NULL,
  CONSTRAINT "PrimaryKey" PRIMARY KEY ("ScenarioOrCaseName", "Region", "Item")
);
CREATE INDEX "tblItemsFilterApplyTemp.ScenarioOrCaseName" ON "tblItemsFilterApplyTemp" ("ScenarioOrCaseName");
CREATE INDEX "tblItemsFilterApplyTemp.Region" ON "tblItemsFilterApplyTemp" ("Region");
CREATE INDEX "tblItemsFilterApplyTemp.Item" ON "tblItemsFilterApplyTemp" ("Item");
CREATE INDEX "tblItemsFilterApplyTemp.GroupFlags" ON "tblItemsFilterApplyTemp" ("GroupFlags");

-- Commodities of the processes' input (output) rows. Description2 accepts the empty text, so
-- that an item without a description does not stop the fill.
CREATE TABLE "tblInputCommoditiesTemp" (
  "Region" VARCHAR(10) COLLATE NOCASE CHECK(length("Region") <= 10),
  "Item1" VARCHAR({ITEM}) COLLATE NOCASE CHECK(length("Item1") <= {ITEM}),
  "Item2" VARCHAR({ITEM}) COLLATE NOCASE CHECK(length("Item2") <= {ITEM}),
  "ScenarioName" VARCHAR({SCEN}) COLLATE NOCASE CHECK(length("ScenarioName") <= {SCEN}),
  "Description2" VARCHAR(100) NOT NULL COLLATE NOCASE CHECK(length("Description2") <= 100),
  "GroupFlags2" INTEGER NOT NULL
);
CREATE INDEX "tblInputCommoditiesTemp.Description2" ON "tblInputCommoditiesTemp" ("Description2");
CREATE INDEX "tblInputCommoditiesTemp.GroupFlags2" ON "tblInputCommoditiesTemp" ("GroupFlags2");

CREATE TABLE "tblOutputCommoditiesTemp" (
  "Region" VARCHAR(10) COLLATE NOCASE CHECK(length("Region") <= 10),
  "Item1" VARCHAR({ITEM}) COLLATE NOCASE CHECK(length("Item1") <= {ITEM}),
  "Item2" VARCHAR({ITEM}) COLLATE NOCASE CHECK(length("Item2") <= {ITEM}),
  "ScenarioName" VARCHAR({SCEN}) COLLATE NOCASE CHECK(length("ScenarioName") <= {SCEN}),
  "Description2" VARCHAR(100) NOT NULL COLLATE NOCASE CHECK(length("Description2") <= 100),
  "GroupFlags2" INTEGER NOT NULL
);
CREATE INDEX "tblOutputCommoditiesTemp.Description2" ON "tblOutputCommoditiesTemp" ("Description2");
CREATE INDEX "tblOutputCommoditiesTemp.GroupFlags2" ON "tblOutputCommoditiesTemp" ("GroupFlags2");

CREATE TABLE "tblRulesTemp" (
  "Region" VARCHAR(10) NOT NULL COLLATE NOCASE CHECK(length("Region") <= 10),
  "TechFilter" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("TechFilter") <= {ITEM}),
  "Technology" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("Technology") <= {ITEM}),
  CONSTRAINT "PrimaryKey" PRIMARY KEY ("Region", "TechFilter", "Technology")
);
CREATE INDEX "tblRulesTemp.Region" ON "tblRulesTemp" ("Region");
CREATE INDEX "tblRulesTemp.TechFilter" ON "tblRulesTemp" ("TechFilter");
CREATE INDEX "tblRulesTemp.Technology" ON "tblRulesTemp" ("Technology");

CREATE TABLE "tblRulesTempOperatorParams" (
  "Region" VARCHAR(10) NOT NULL COLLATE NOCASE CHECK(length("Region") <= 10),
  "TechFilter" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("TechFilter") <= {ITEM}),
  "Technology" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("Technology") <= {ITEM}),
  CONSTRAINT "PrimaryKey" PRIMARY KEY ("Region", "TechFilter", "Technology")
);
CREATE INDEX "tblRulesTempOperatorParams.Region" ON "tblRulesTempOperatorParams" ("Region");
CREATE INDEX "tblRulesTempOperatorParams.TechFilter" ON "tblRulesTempOperatorParams" ("TechFilter");
CREATE INDEX "tblRulesTempOperatorParams.Technology" ON "tblRulesTempOperatorParams" ("Technology");

-- Derived emission rows; like tblTDATA, T<year> columns follow the fixed fields.
CREATE TABLE "tblTDataENV_ENTDetailedInputTemp" (
  "Region" VARCHAR(10) NOT NULL COLLATE NOCASE CHECK(length("Region") <= 10),
  "Region2" VARCHAR(10) NOT NULL COLLATE NOCASE CHECK(length("Region2") <= 10),
  "Item1" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("Item1") <= {ITEM}),
  "Item2" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("Item2") <= {ITEM}),
  "Item3" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("Item3") <= {ITEM}),
  "Item4" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("Item4") <= {ITEM}),
  "Item5" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("Item5") <= {ITEM}),
  "Item6" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("Item6") <= {ITEM}),
  "ScenarioName" VARCHAR({SCEN}) NOT NULL COLLATE NOCASE CHECK(length("ScenarioName") <= {SCEN}),
  "Parameter" VARCHAR(20) NOT NULL COLLATE NOCASE CHECK(length("Parameter") <= 20),
  "LibraryOperator" VARCHAR(1) NOT NULL DEFAULT 'N' COLLATE NOCASE CHECK(length("LibraryOperator") <= 1),
  "HasComment" BOOLEAN DEFAULT 0,
  CONSTRAINT "PrimaryKey" PRIMARY KEY ("Region", "Region2", "Item1", "Item2", "Item3", "Item4", "Item5", "Item6", "ScenarioName", "Parameter")
);
CREATE INDEX "tblTDataENV_ENTDetailedInputTemp.Region" ON "tblTDataENV_ENTDetailedInputTemp" ("Region");
CREATE INDEX "tblTDataENV_ENTDetailedInputTemp.Region2" ON "tblTDataENV_ENTDetailedInputTemp" ("Region2");
CREATE INDEX "tblTDataENV_ENTDetailedInputTemp.Item1" ON "tblTDataENV_ENTDetailedInputTemp" ("Item1");
CREATE INDEX "tblTDataENV_ENTDetailedInputTemp.Item2" ON "tblTDataENV_ENTDetailedInputTemp" ("Item2");
CREATE INDEX "tblTDataENV_ENTDetailedInputTemp.Item3" ON "tblTDataENV_ENTDetailedInputTemp" ("Item3");
CREATE INDEX "tblTDataENV_ENTDetailedInputTemp.Item4" ON "tblTDataENV_ENTDetailedInputTemp" ("Item4");
CREATE INDEX "tblTDataENV_ENTDetailedInputTemp.Item5" ON "tblTDataENV_ENTDetailedInputTemp" ("Item5");
CREATE INDEX "tblTDataENV_ENTDetailedInputTemp.Item6" ON "tblTDataENV_ENTDetailedInputTemp" ("Item6");
CREATE INDEX "tblTDataENV_ENTDetailedInputTemp.ScenarioName" ON "tblTDataENV_ENTDetailedInputTemp" ("ScenarioName");
CREATE INDEX "tblTDataENV_ENTDetailedInputTemp.Parameter" ON "tblTDataENV_ENTDetailedInputTemp" ("Parameter");

CREATE TABLE "tblTDataENV_ENTDetailedOutputTemp" (
  "Region" VARCHAR(10) NOT NULL COLLATE NOCASE CHECK(length("Region") <= 10),
  "Region2" VARCHAR(10) NOT NULL COLLATE NOCASE CHECK(length("Region2") <= 10),
  "Item1" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("Item1") <= {ITEM}),
  "Item2" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("Item2") <= {ITEM}),
  "Item3" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("Item3") <= {ITEM}),
  "Item4" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("Item4") <= {ITEM}),
  "Item5" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("Item5") <= {ITEM}),
  "Item6" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("Item6") <= {ITEM}),
  "ScenarioName" VARCHAR({SCEN}) NOT NULL COLLATE NOCASE CHECK(length("ScenarioName") <= {SCEN}),
  "Parameter" VARCHAR(20) NOT NULL COLLATE NOCASE CHECK(length("Parameter") <= 20),
  "LibraryOperator" VARCHAR(1) NOT NULL DEFAULT 'N' COLLATE NOCASE CHECK(length("LibraryOperator") <= 1),
  "HasComment" BOOLEAN DEFAULT 0,
  CONSTRAINT "PrimaryKey" PRIMARY KEY ("Region", "Region2", "Item1", "Item2", "Item3", "Item4", "Item5", "Item6", "ScenarioName", "Parameter")
);
CREATE INDEX "tblTDataENV_ENTDetailedOutputTemp.Region" ON "tblTDataENV_ENTDetailedOutputTemp" ("Region");
CREATE INDEX "tblTDataENV_ENTDetailedOutputTemp.Region2" ON "tblTDataENV_ENTDetailedOutputTemp" ("Region2");
CREATE INDEX "tblTDataENV_ENTDetailedOutputTemp.Item1" ON "tblTDataENV_ENTDetailedOutputTemp" ("Item1");
CREATE INDEX "tblTDataENV_ENTDetailedOutputTemp.Item2" ON "tblTDataENV_ENTDetailedOutputTemp" ("Item2");
CREATE INDEX "tblTDataENV_ENTDetailedOutputTemp.Item3" ON "tblTDataENV_ENTDetailedOutputTemp" ("Item3");
CREATE INDEX "tblTDataENV_ENTDetailedOutputTemp.Item4" ON "tblTDataENV_ENTDetailedOutputTemp" ("Item4");
CREATE INDEX "tblTDataENV_ENTDetailedOutputTemp.Item5" ON "tblTDataENV_ENTDetailedOutputTemp" ("Item5");
CREATE INDEX "tblTDataENV_ENTDetailedOutputTemp.Item6" ON "tblTDataENV_ENTDetailedOutputTemp" ("Item6");
CREATE INDEX "tblTDataENV_ENTDetailedOutputTemp.ScenarioName" ON "tblTDataENV_ENTDetailedOutputTemp" ("ScenarioName");
CREATE INDEX "tblTDataENV_ENTDetailedOutputTemp.Parameter" ON "tblTDataENV_ENTDetailedOutputTemp" ("Parameter");

CREATE TABLE "tblTDataENV_ENTSummaryInputTemp" (
  "Region" VARCHAR(10) NOT NULL COLLATE NOCASE CHECK(length("Region") <= 10),
  "Region2" VARCHAR(10) NOT NULL COLLATE NOCASE CHECK(length("Region2") <= 10),
  "Item1" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("Item1") <= {ITEM}),
  "Item2" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("Item2") <= {ITEM}),
  "Item3" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("Item3") <= {ITEM}),
  "Item4" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("Item4") <= {ITEM}),
  "Item5" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("Item5") <= {ITEM}),
  "Item6" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("Item6") <= {ITEM}),
  "ScenarioName" VARCHAR({SCEN}) NOT NULL COLLATE NOCASE CHECK(length("ScenarioName") <= {SCEN}),
  "Parameter" VARCHAR(20) NOT NULL COLLATE NOCASE CHECK(length("Parameter") <= 20),
  "LibraryOperator" VARCHAR(1) NOT NULL DEFAULT 'N' COLLATE NOCASE CHECK(length("LibraryOperator") <= 1),
  "HasComment" BOOLEAN DEFAULT 0,
  CONSTRAINT "PrimaryKey" PRIMARY KEY ("Region", "Region2", "Item1", "Item2", "Item3", "Item4", "Item5", "Item6", "ScenarioName", "Parameter")
);
CREATE INDEX "tblTDataENV_ENTSummaryInputTemp.Region" ON "tblTDataENV_ENTSummaryInputTemp" ("Region");
CREATE INDEX "tblTDataENV_ENTSummaryInputTemp.Region2" ON "tblTDataENV_ENTSummaryInputTemp" ("Region2");
CREATE INDEX "tblTDataENV_ENTSummaryInputTemp.Item1" ON "tblTDataENV_ENTSummaryInputTemp" ("Item1");
CREATE INDEX "tblTDataENV_ENTSummaryInputTemp.Item2" ON "tblTDataENV_ENTSummaryInputTemp" ("Item2");
CREATE INDEX "tblTDataENV_ENTSummaryInputTemp.Item3" ON "tblTDataENV_ENTSummaryInputTemp" ("Item3");
CREATE INDEX "tblTDataENV_ENTSummaryInputTemp.Item4" ON "tblTDataENV_ENTSummaryInputTemp" ("Item4");
CREATE INDEX "tblTDataENV_ENTSummaryInputTemp.Item5" ON "tblTDataENV_ENTSummaryInputTemp" ("Item5");
CREATE INDEX "tblTDataENV_ENTSummaryInputTemp.Item6" ON "tblTDataENV_ENTSummaryInputTemp" ("Item6");
CREATE INDEX "tblTDataENV_ENTSummaryInputTemp.ScenarioName" ON "tblTDataENV_ENTSummaryInputTemp" ("ScenarioName");
CREATE INDEX "tblTDataENV_ENTSummaryInputTemp.Parameter" ON "tblTDataENV_ENTSummaryInputTemp" ("Parameter");

CREATE TABLE "tblTDataENV_ENTSummaryOutputTemp" (
  "Region" VARCHAR(10) NOT NULL COLLATE NOCASE CHECK(length("Region") <= 10),
  "Region2" VARCHAR(10) NOT NULL COLLATE NOCASE CHECK(length("Region2") <= 10),
  "Item1" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("Item1") <= {ITEM}),
  "Item2" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("Item2") <= {ITEM}),
  "Item3" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("Item3") <= {ITEM}),
  "Item4" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("Item4") <= {ITEM}),
  "Item5" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("Item5") <= {ITEM}),
  "Item6" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("Item6") <= {ITEM}),
  "ScenarioName" VARCHAR({SCEN}) NOT NULL COLLATE NOCASE CHECK(length("ScenarioName") <= {SCEN}),
  "Parameter" VARCHAR(20) NOT NULL COLLATE NOCASE CHECK(length("Parameter") <= 20),
  "LibraryOperator" VARCHAR(1) NOT NULL DEFAULT 'N' COLLATE NOCASE CHECK(length("LibraryOperator") <= 1),
  "HasComment" BOOLEAN DEFAULT 0,
  CONSTRAINT "PrimaryKey" PRIMARY KEY ("Region", "Region2", "Item1", "Item2", "Item3", "Item4", "Item5", "Item6", "ScenarioName", "Parameter")
);
CREATE INDEX "tblTDataENV_ENTSummaryOutputTemp.Region" ON "tblTDataENV_ENTSummaryOutputTemp" ("Region");
CREATE INDEX "tblTDataENV_ENTSummaryOutputTemp.Region2" ON "tblTDataENV_ENTSummaryOutputTemp" ("Region2");
CREATE INDEX "tblTDataENV_ENTSummaryOutputTemp.Item1" ON "tblTDataENV_ENTSummaryOutputTemp" ("Item1");
CREATE INDEX "tblTDataENV_ENTSummaryOutputTemp.Item2" ON "tblTDataENV_ENTSummaryOutputTemp" ("Item2");
CREATE INDEX "tblTDataENV_ENTSummaryOutputTemp.Item3" ON "tblTDataENV_ENTSummaryOutputTemp" ("Item3");
CREATE INDEX "tblTDataENV_ENTSummaryOutputTemp.Item4" ON "tblTDataENV_ENTSummaryOutputTemp" ("Item4");
CREATE INDEX "tblTDataENV_ENTSummaryOutputTemp.Item5" ON "tblTDataENV_ENTSummaryOutputTemp" ("Item5");
CREATE INDEX "tblTDataENV_ENTSummaryOutputTemp.Item6" ON "tblTDataENV_ENTSummaryOutputTemp" ("Item6");
CREATE INDEX "tblTDataENV_ENTSummaryOutputTemp.ScenarioName" ON "tblTDataENV_ENTSummaryOutputTemp" ("ScenarioName");
CREATE INDEX "tblTDataENV_ENTSummaryOutputTemp.Parameter" ON "tblTDataENV_ENTSummaryOutputTemp" ("Parameter");

-- ------------------------------------------------------------------------------------------------
-- Technology library maps and attached library tables
-- ------------------------------------------------------------------------------------------------

CREATE TABLE "tblMapLibraryTechnologyToDatabase" (
  "LibraryTechnology" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("LibraryTechnology") <= {ITEM}),
  "ScenarioName" VARCHAR({SCEN}) NOT NULL COLLATE NOCASE CHECK(length("ScenarioName") <= {SCEN}),
  "Region" VARCHAR(10) NOT NULL COLLATE NOCASE CHECK(length("Region") <= 10),
  "Technology" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("Technology") <= {ITEM}),
  CONSTRAINT "PrimaryKey" PRIMARY KEY ("LibraryTechnology", "ScenarioName", "Region", "Technology"),
  CONSTRAINT "tblScenariostblMapLibraryTechnologyToDatabase" FOREIGN KEY ("ScenarioName") REFERENCES "tblScenarios" ("ScenarioName") ON UPDATE CASCADE ON DELETE CASCADE,
  CONSTRAINT "tblRegionstblMapLibraryTechnologyToDatabase" FOREIGN KEY ("Region") REFERENCES "tblRegions" ("Region") ON UPDATE CASCADE ON DELETE CASCADE
);
CREATE INDEX "tblMapLibraryTechnologyToDatabase.~tblScenariostblMapLibraryTechnologyToDatabase" ON "tblMapLibraryTechnologyToDatabase" ("ScenarioName");
CREATE INDEX "tblMapLibraryTechnologyToDatabase.~tblRegionstblMapLibraryTechnologyToDatabase" ON "tblMapLibraryTechnologyToDatabase" ("Region");

-- T<year> columns follow the fixed fields.
CREATE TABLE "tblMapLibraryTechnologyParametersToDatabase" (
  "Parameter" VARCHAR(20) NOT NULL COLLATE NOCASE CHECK(length("Parameter") <= 20),
  "Item1Library" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("Item1Library") <= {ITEM}),
  "Item2Library" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("Item2Library") <= {ITEM}),
  "Item3Library" VARCHAR({ITEM}) COLLATE NOCASE CHECK(length("Item3Library") <= {ITEM}),
  "Item4Library" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("Item4Library") <= {ITEM}),
  "ScenarioName" VARCHAR({SCEN}) NOT NULL COLLATE NOCASE CHECK(length("ScenarioName") <= {SCEN}),
  "Region" VARCHAR(10) NOT NULL COLLATE NOCASE CHECK(length("Region") <= 10),
  "Item1" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("Item1") <= {ITEM}),
  "Item2" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("Item2") <= {ITEM}),
  "Item3" VARCHAR({ITEM}) COLLATE NOCASE CHECK(length("Item3") <= {ITEM}),
  "Item4" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("Item4") <= {ITEM}),
  "Operation" VARCHAR(1) COLLATE NOCASE CHECK(length("Operation") <= 1),
  "Library" VARCHAR(50) COLLATE NOCASE CHECK(length("Library") <= 50),
  CONSTRAINT "PrimaryKey" PRIMARY KEY ("Parameter", "Item1Library", "Item2Library", "Item4Library", "ScenarioName", "Region", "Item1", "Item2", "Item4"),
  CONSTRAINT "tblScenariostblMapLibraryTechnologyParametersToDatabase" FOREIGN KEY ("ScenarioName") REFERENCES "tblScenarios" ("ScenarioName") ON UPDATE CASCADE ON DELETE CASCADE,
  CONSTRAINT "tblRegionstblMapLibraryTechnologyParametersToDatabase" FOREIGN KEY ("Region") REFERENCES "tblRegions" ("Region") ON UPDATE CASCADE ON DELETE CASCADE
);
CREATE INDEX "tblMapLibraryTechnologyParametersToDatabase.~tblScenariostblMapLibraryTechnologyParametersToDatabase" ON "tblMapLibraryTechnologyParametersToDatabase" ("ScenarioName");
CREATE INDEX "tblMapLibraryTechnologyParametersToDatabase.~tblRegionstblMapLibraryTechnologyParametersToDatabase" ON "tblMapLibraryTechnologyParametersToDatabase" ("Region");

CREATE TABLE "tblMapLibraryItemsToDatabase" (
  "Component" VARCHAR(1) NOT NULL COLLATE NOCASE CHECK(length("Component") <= 1),
  "LibraryRegion" VARCHAR(10) NOT NULL COLLATE NOCASE CHECK(length("LibraryRegion") <= 10),
  "LibraryItem" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("LibraryItem") <= {ITEM}),
  "ScenarioName" VARCHAR({SCEN}) NOT NULL COLLATE NOCASE CHECK(length("ScenarioName") <= {SCEN}),
  "Region" VARCHAR(10) NOT NULL COLLATE NOCASE CHECK(length("Region") <= 10),
  "Item" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("Item") <= {ITEM}),
  CONSTRAINT "PrimaryKey" PRIMARY KEY ("Component", "LibraryRegion", "LibraryItem", "ScenarioName", "Region", "Item"),
  CONSTRAINT "tblScenariostblMapLibraryItemsToDatabase" FOREIGN KEY ("ScenarioName") REFERENCES "tblScenarios" ("ScenarioName") ON UPDATE CASCADE ON DELETE CASCADE,
  CONSTRAINT "tblRegionstblMapLibraryItemsToDatabase" FOREIGN KEY ("Region") REFERENCES "tblRegions" ("Region") ON UPDATE CASCADE ON DELETE CASCADE
);
CREATE INDEX "tblMapLibraryItemsToDatabase.~tblScenariostblMapLibraryItemsToDatabase" ON "tblMapLibraryItemsToDatabase" ("ScenarioName");
CREATE INDEX "tblMapLibraryItemsToDatabase.~tblRegionstblMapLibraryItemsToDatabase" ON "tblMapLibraryItemsToDatabase" ("Region");

-- T<year> columns follow the fixed fields.
CREATE TABLE "tblMapLibraryItemsParametersToDatabase" (
  "Parameter" VARCHAR(20) NOT NULL COLLATE NOCASE CHECK(length("Parameter") <= 20),
  "LibraryRegion" VARCHAR(10) NOT NULL COLLATE NOCASE CHECK(length("LibraryRegion") <= 10),
  "Item1Library" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("Item1Library") <= {ITEM}),
  "Item2Library" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("Item2Library") <= {ITEM}),
  "Item3Library" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("Item3Library") <= {ITEM}),
  "Item4Library" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("Item4Library") <= {ITEM}),
  "ScenarioName" VARCHAR({SCEN}) NOT NULL COLLATE NOCASE CHECK(length("ScenarioName") <= {SCEN}),
  "Region" VARCHAR(10) NOT NULL COLLATE NOCASE CHECK(length("Region") <= 10),
  "Item1" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("Item1") <= {ITEM}),
  "Item2" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("Item2") <= {ITEM}),
  "Item3" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("Item3") <= {ITEM}),
  "Item4" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("Item4") <= {ITEM}),
  "Operation" VARCHAR(1) COLLATE NOCASE CHECK(length("Operation") <= 1),
  CONSTRAINT "PrimaryKey" PRIMARY KEY ("Parameter", "LibraryRegion", "Item1Library", "Item2Library", "Item3Library", "Item4Library", "ScenarioName", "Region", "Item1", "Item2", "Item3", "Item4"),
  CONSTRAINT "tblScenariostblMapLibraryItemsParametersToDatabase" FOREIGN KEY ("ScenarioName") REFERENCES "tblScenarios" ("ScenarioName") ON UPDATE CASCADE ON DELETE CASCADE,
  CONSTRAINT "tblRegionstblMapLibraryItemsParametersToDatabase" FOREIGN KEY ("Region") REFERENCES "tblRegions" ("Region") ON UPDATE CASCADE ON DELETE CASCADE
);
CREATE INDEX "tblMapLibraryItemsParametersToDatabase.~tblScenariostblMapLibraryItemsParametersToDatabase" ON "tblMapLibraryItemsParametersToDatabase" ("ScenarioName");
CREATE INDEX "tblMapLibraryItemsParametersToDatabase.~tblRegionstblMapLibraryItemsParametersToDatabase" ON "tblMapLibraryItemsParametersToDatabase" ("Region");

-- The attached library tables: each local name reads a table of the linked library database
-- (a temporary view over the attached file once a library is linked).
CREATE TABLE "zsysLinkedTables" (
  "LocalName" TEXT NOT NULL COLLATE NOCASE PRIMARY KEY,
  "RemoteName" TEXT NOT NULL COLLATE NOCASE,
  "Connect" TEXT COLLATE NOCASE
);
