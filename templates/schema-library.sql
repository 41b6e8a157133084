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

-- tblParamOperatorParams, the operator parameter definitions, is made by the build tool as a
-- copy of tblPARAMDATA's structure, as the library-region facilities make it.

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
