-- Rows that follow from the seeded ones, made as the program makes them. Run after the seed rows
-- (and by the test fixtures after they add a region); running it twice adds nothing.
--
-- A region other than "-" that does not hold the global item "_" yet is new: it receives its copy
-- of the template region "-". An internal region (kind 3) gets every template item except those of
-- the region-independent components; any other region gets no time slice but ANNUAL, none of the
-- time-slice parameters, and _GLOBAL no TRADE item. Internal regions also get the placeholder item
-- of primary commodity groups. A row the seed files already gave the new region stays as given (the
-- demonstration model's second region declares its own time slices). Last, every region registers
-- the single Money and Macro Money unit.

CREATE TEMP TABLE zNewRegions AS
  SELECT r.Region AS Region, r.GroupFlags = 3 AS Internal
  FROM main.tblRegions r
  WHERE r.Region <> '-'
    AND NOT EXISTS (SELECT 1 FROM main.tblITEMS i WHERE i.Region = r.Region AND i.Item = '_');

INSERT INTO main.tblITEMS (Component, Region, Item, Description, IsLibraryTechnology)
  SELECT t.Component, n.Region, t.Item, t.Description, t.IsLibraryTechnology
  FROM zNewRegions n JOIN main.tblITEMS t ON t.Region = '-'
  WHERE t.Component NOT IN ('A', 'B', 'F', 'I', 'J', 'K', 'L', 'N', 'Q', 'U', 'V', 'Y', '1', '2', '3', '4')
    AND (n.Internal OR t.Component <> 'W' OR t.Item = 'ANNUAL')
    AND NOT (n.Region = '_GLOBAL' AND t.Item = 'TRADE')
  ON CONFLICT DO NOTHING;

INSERT INTO main.tblITEMS (Component, Region, Item, Description)
  SELECT 'D', n.Region, '<ProcPCG>', 'PCG placeholder for PRC_ACTUNT'
  FROM zNewRegions n
  WHERE n.Internal
    AND NOT EXISTS (SELECT 1 FROM main.tblITEMS i WHERE i.Region = n.Region AND i.Item = '<ProcPCG>');

INSERT INTO main.tblITEMSUNITS (Region, Item, UnitComponent, UnitID)
  SELECT n.Region, u.Item, u.UnitComponent, u.UnitID
  FROM zNewRegions n JOIN main.tblITEMSUNITS u ON u.Region = '-'
  WHERE EXISTS (SELECT 1 FROM main.tblITEMS i WHERE i.Region = n.Region AND i.Item = u.Item)
  ON CONFLICT DO NOTHING;

INSERT INTO main.tblSETS (ScenarioName, Region, Item, GroupFlags)
  SELECT s.ScenarioName, n.Region, s.Item, s.GroupFlags
  FROM zNewRegions n JOIN main.tblSETS s ON s.Region = '-' AND s.ScenarioName = 'BASE'
  WHERE EXISTS (SELECT 1 FROM main.tblITEMS i WHERE i.Region = n.Region AND i.Item = s.Item)
  ON CONFLICT DO NOTHING;

INSERT INTO main.tblTIDDATA (Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6, ScenarioName,
                             Parameter, LibraryOperator, HasComment, Value)
  SELECT n.Region, d.Region2, d.Item1, d.Item2, d.Item3, d.Item4, d.Item5, d.Item6, d.ScenarioName,
         d.Parameter, d.LibraryOperator, d.HasComment, d.Value
  FROM zNewRegions n JOIN main.tblTIDDATA d ON d.Region = '-' AND d.ScenarioName = 'BASE'
  WHERE n.Internal OR d.Parameter NOT IN ('G_DRATE', 'G_YRFR', 'TS_PARENT')
  ON CONFLICT DO NOTHING;

-- Time-series rows carry the database's year columns, whatever they are: copy whole rows.
CREATE TEMP TABLE zTData AS
  SELECT n.Region AS zTarget, d.*
  FROM zNewRegions n JOIN main.tblTDATA d ON d.Region = '-' AND d.ScenarioName = 'BASE'
  WHERE n.Internal OR d.Parameter NOT IN ('G_DRATE', 'G_YRFR', 'TS_PARENT');
UPDATE zTData SET Region = zTarget;
ALTER TABLE zTData DROP COLUMN zTarget;
INSERT INTO main.tblTDATA SELECT * FROM zTData WHERE true ON CONFLICT DO NOTHING;
DROP TABLE zTData;

INSERT INTO main.tblITEMSUNITS (Region, Item, UnitComponent, UnitID)
  SELECT r.Region, '_', g.UnitComponent, g.UnitID
  FROM main.tblRegions r JOIN main.tblUNITGROUPS g ON g.UnitComponent IN ('MONY', 'M-MONY')
  WHERE (SELECT count(*) FROM main.tblUNITGROUPS c WHERE c.UnitComponent = g.UnitComponent) = 1
    AND NOT EXISTS (SELECT 1 FROM main.tblITEMSUNITS u
                    WHERE u.Region = r.Region AND u.Item = '_' AND u.UnitComponent = g.UnitComponent);

DROP TABLE zNewRegions;
