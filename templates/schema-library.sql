-- The tables that only the "-Library" templates hold: the library-region facilities.
-- Declared as in schema.sql, with the same placeholders.

-- Items of the library region with their BASE memberships.
CREATE TABLE "tblLibraryItemsTemp" (
  "Component" VARCHAR(1) NOT NULL COLLATE NOCASE CHECK(length("Component") <= 1),
  "Item" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("Item") <= {ITEM}),
  "GroupFlags" INTEGER NOT NULL,
  "Description" VARCHAR(100) NOT NULL COLLATE NOCASE CHECK(length("Description") <= 100),
  CONSTRAINT "PrimaryKey" PRIMARY KEY ("Item")
);
CREATE INDEX "tblLibraryItemsTemp.Component" ON "tblLibraryItemsTemp" ("Component");
CREATE INDEX "tblLibraryItemsTemp.GroupFlags" ON "tblLibraryItemsTemp" ("GroupFlags");

-- Operator parameter definitions: the same layout as tblPARAMDATA.
CREATE TABLE "tblParamOperatorParams" (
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
CREATE UNIQUE INDEX "tblParamOperatorParams.Parameter" ON "tblParamOperatorParams" ("Parameter");

CREATE TABLE "tblMapOperatorParamsToTIMESParams" (
  "OperatorParameter" VARCHAR(20) NOT NULL COLLATE NOCASE CHECK(length("OperatorParameter") <= 20),
  "Parameter" VARCHAR(20) NOT NULL COLLATE NOCASE CHECK(length("Parameter") <= 20),
  "OperatorType" VARCHAR(1) NOT NULL COLLATE NOCASE CHECK(length("OperatorType") <= 1),
  "TID" BOOLEAN NOT NULL DEFAULT 0,
  "Component" VARCHAR(1) NOT NULL COLLATE NOCASE CHECK(length("Component") <= 1),
  "TechFilter" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("TechFilter") <= {ITEM}),
  CONSTRAINT "PrimaryKey" PRIMARY KEY ("OperatorParameter", "Parameter"),
  CONSTRAINT "tblParamOperatorParamstblMapOperatorParamsToTIMESParams" FOREIGN KEY ("OperatorParameter") REFERENCES "tblParamOperatorParams" ("Parameter") ON UPDATE CASCADE ON DELETE CASCADE
);
CREATE UNIQUE INDEX "tblMapOperatorParamsToTIMESParams.OperatorParameter" ON "tblMapOperatorParamsToTIMESParams" ("OperatorParameter");
CREATE INDEX "tblMapOperatorParamsToTIMESParams.Parameter" ON "tblMapOperatorParamsToTIMESParams" ("Parameter");
CREATE INDEX "tblMapOperatorParamsToTIMESParams.OperatorType" ON "tblMapOperatorParamsToTIMESParams" ("OperatorType");
CREATE INDEX "tblMapOperatorParamsToTIMESParams.Component" ON "tblMapOperatorParamsToTIMESParams" ("Component");
CREATE INDEX "tblMapOperatorParamsToTIMESParams.TechFilter" ON "tblMapOperatorParamsToTIMESParams" ("TechFilter");

-- T<year> columns follow the fixed fields.
CREATE TABLE "tblTIMESToOperatorParameterTDataTemp" (
  "Region" VARCHAR(10) NOT NULL COLLATE NOCASE CHECK(length("Region") <= 10),
  "ScenarioName" VARCHAR({SCEN}) NOT NULL COLLATE NOCASE CHECK(length("ScenarioName") <= {SCEN}),
  "Parameter" VARCHAR(20) NOT NULL COLLATE NOCASE CHECK(length("Parameter") <= 20),
  "OperatorParameter" VARCHAR(20) NOT NULL COLLATE NOCASE CHECK(length("OperatorParameter") <= 20),
  "LibraryOperator" VARCHAR(1) NOT NULL COLLATE NOCASE CHECK(length("LibraryOperator") <= 1),
  "TechFilter" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("TechFilter") <= {ITEM}),
  CONSTRAINT "PrimaryKey" PRIMARY KEY ("Region", "ScenarioName", "Parameter", "OperatorParameter")
);
CREATE INDEX "tblTIMESToOperatorParameterTDataTemp.Region" ON "tblTIMESToOperatorParameterTDataTemp" ("Region");
CREATE INDEX "tblTIMESToOperatorParameterTDataTemp.ScenarioName" ON "tblTIMESToOperatorParameterTDataTemp" ("ScenarioName");
CREATE INDEX "tblTIMESToOperatorParameterTDataTemp.Parameter" ON "tblTIMESToOperatorParameterTDataTemp" ("Parameter");
CREATE INDEX "tblTIMESToOperatorParameterTDataTemp.OperatorParameter" ON "tblTIMESToOperatorParameterTDataTemp" ("OperatorParameter");
CREATE INDEX "tblTIMESToOperatorParameterTDataTemp.TechFilter" ON "tblTIMESToOperatorParameterTDataTemp" ("TechFilter");

CREATE TABLE "tblTIMESToOperatorParameterTIDDataTemp" (
  "Region" VARCHAR(10) NOT NULL COLLATE NOCASE CHECK(length("Region") <= 10),
  "ScenarioName" VARCHAR({SCEN}) NOT NULL COLLATE NOCASE CHECK(length("ScenarioName") <= {SCEN}),
  "Parameter" VARCHAR(20) NOT NULL COLLATE NOCASE CHECK(length("Parameter") <= 20),
  "OperatorParameter" VARCHAR(20) NOT NULL COLLATE NOCASE CHECK(length("OperatorParameter") <= 20),
  "LibraryOperator" VARCHAR(1) NOT NULL COLLATE NOCASE CHECK(length("LibraryOperator") <= 1),
  "TechFilter" VARCHAR({ITEM}) NOT NULL COLLATE NOCASE CHECK(length("TechFilter") <= {ITEM}),
  "Value" DOUBLE,
  CONSTRAINT "PrimaryKey" PRIMARY KEY ("Region", "ScenarioName", "Parameter", "OperatorParameter")
);
CREATE INDEX "tblTIMESToOperatorParameterTIDDataTemp.Region" ON "tblTIMESToOperatorParameterTIDDataTemp" ("Region");
CREATE INDEX "tblTIMESToOperatorParameterTIDDataTemp.ScenarioName" ON "tblTIMESToOperatorParameterTIDDataTemp" ("ScenarioName");
CREATE INDEX "tblTIMESToOperatorParameterTIDDataTemp.Parameter" ON "tblTIMESToOperatorParameterTIDDataTemp" ("Parameter");
CREATE INDEX "tblTIMESToOperatorParameterTIDDataTemp.OperatorParameter" ON "tblTIMESToOperatorParameterTIDDataTemp" ("OperatorParameter");
CREATE INDEX "tblTIMESToOperatorParameterTIDDataTemp.TechFilter" ON "tblTIMESToOperatorParameterTIDDataTemp" ("TechFilter");
