@echo off
if exist END_GAMS.1 del END_GAMS.1
if exist BATCH.LOG del BATCH.LOG
if exist <ROOT>\Zor_WrkTI\BATCH1.LOG del <ROOT>\Zor_WrkTI\BATCH1.LOG
if exist "BASE+TRADE1.DD" copy "BASE+TRADE1.DD" "BASE+TRADE.DD" > nul
CALL <ROOT>\Gams_WrkTI\ZORRUN1.CMD
if exist BATCH.LOG copy BATCH.LOG <ROOT>\Zor_WrkTI\BATCH1.LOG > nul
if exist END_GAMS.1 del END_GAMS.1
if exist END_GAMS rename END_GAMS END_GAMS.1

if exist END_GAMS.2 del END_GAMS.2
if exist BATCH.LOG del BATCH.LOG
if exist <ROOT>\Zor_WrkTI\BATCH2.LOG del <ROOT>\Zor_WrkTI\BATCH2.LOG
if exist "BASE+TRADE2.DD" copy "BASE+TRADE2.DD" "BASE+TRADE.DD" > nul
if exist "S1+TRADE2.DDS" copy "S1+TRADE2.DDS" "S1+TRADE.DDS" > nul
CALL <ROOT>\Gams_WrkTI\ZORRUN2.CMD
if exist BATCH.LOG copy BATCH.LOG <ROOT>\Zor_WrkTI\BATCH2.LOG > nul
if exist END_GAMS.2 del END_GAMS.2
if exist END_GAMS rename END_GAMS END_GAMS.2

if exist END_GAMS.3 del END_GAMS.3
if exist BATCH.LOG del BATCH.LOG
if exist <ROOT>\Zor_WrkTI\BATCH3.LOG del <ROOT>\Zor_WrkTI\BATCH3.LOG
if exist "BASE+TRADE3.DD" copy "BASE+TRADE3.DD" "BASE+TRADE.DD" > nul
CALL <ROOT>\Gams_WrkTI\ZORRUN3.CMD
if exist BATCH.LOG copy BATCH.LOG <ROOT>\Zor_WrkTI\BATCH3.LOG > nul
if exist END_GAMS.3 del END_GAMS.3
if exist END_GAMS rename END_GAMS END_GAMS.3

@exit
