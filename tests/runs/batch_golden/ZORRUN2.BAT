@echo off
CALL <ROOT>\Gams_SrcTI\ZOR_RUN.BAT <ROOT>\Gams_SrcTI START C2 <ROOT>\Gams_WrkTI\gamssave <ROOT>\Gams_WrkTI\gamssave\C2 
