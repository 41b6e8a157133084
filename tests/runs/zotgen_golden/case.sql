-- The regions, cases and milestone years of the generated results file.
INSERT INTO tblRegions (Component, Region, Description, GroupFlags) VALUES ('@', 'GR1', 'Generated region', 3);
INSERT INTO tblRegions (Component, Region, Description, GroupFlags) VALUES ('@', 'GR2', 'Generated region', 3);
INSERT INTO tblCases (CaseName, Description, ModelName, ModelDesc, StateOfWorld, Status) VALUES ('C1', 'Generated results', 'TIMES', 'Standard TIMES', NULL, 1);
INSERT INTO tblCasesMilestoneYears (CaseName, MilestoneYear, BeginYear, EndYear) VALUES ('C1', '2010', '2006', '2015');
INSERT INTO tblCasesMilestoneYears (CaseName, MilestoneYear, BeginYear, EndYear) VALUES ('C1', '2020', '2016', '2025');
INSERT INTO tblCasesMilestoneYears (CaseName, MilestoneYear, BeginYear, EndYear) VALUES ('C1', '2030', '2026', '2035');
INSERT INTO tblCasesMilestoneYears (CaseName, MilestoneYear, BeginYear, EndYear) VALUES ('C1', '9901', '0000', '0000');
