#!/bin/sh
cd '<ROOT>/Gams_WrkTI' || exit 1
/bin/sh '<ROOT>/Gams_SrcTI/ZOR_RUN.sh' '<ROOT>/Gams_SrcTI' 'START' 'C1' '<ROOT>/Gams_WrkTI/gamssave' '<ROOT>/Gams_WrkTI/gamssave/C1' '' ''
