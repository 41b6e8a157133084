@echo off
CALL <ROOT>\Gams_SrcTI\ZOR_RUN.CMD <ROOT>\Gams_SrcTI START C3 <ROOT>\Gams_WrkTI\gamssave <ROOT>\Gams_WrkTI\gamssave\C3 '' ''
