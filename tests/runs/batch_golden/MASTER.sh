#!/bin/sh
cd '<ROOT>/Gams_WrkTI' || exit 1
rm -f 'END_GAMS.1' BATCH.LOG '<ROOT>/Zor_WrkTI/BATCH1.LOG'
[ -f 'BASE+TRADE1.DD' ] && cp 'BASE+TRADE1.DD' 'BASE+TRADE.DD'
/bin/sh 'ZORRUN1.sh'
[ -f BATCH.LOG ] && cp BATCH.LOG '<ROOT>/Zor_WrkTI/BATCH1.LOG'
rm -f 'END_GAMS.1'
[ -f END_GAMS ] && mv END_GAMS 'END_GAMS.1'

rm -f 'END_GAMS.2' BATCH.LOG '<ROOT>/Zor_WrkTI/BATCH2.LOG'
[ -f 'BASE+TRADE2.DD' ] && cp 'BASE+TRADE2.DD' 'BASE+TRADE.DD'
[ -f 'S1+TRADE2.DDS' ] && cp 'S1+TRADE2.DDS' 'S1+TRADE.DDS'
/bin/sh 'ZORRUN2.sh'
[ -f BATCH.LOG ] && cp BATCH.LOG '<ROOT>/Zor_WrkTI/BATCH2.LOG'
rm -f 'END_GAMS.2'
[ -f END_GAMS ] && mv END_GAMS 'END_GAMS.2'

rm -f 'END_GAMS.3' BATCH.LOG '<ROOT>/Zor_WrkTI/BATCH3.LOG'
[ -f 'BASE+TRADE3.DD' ] && cp 'BASE+TRADE3.DD' 'BASE+TRADE.DD'
/bin/sh 'ZORRUN3.sh'
[ -f BATCH.LOG ] && cp BATCH.LOG '<ROOT>/Zor_WrkTI/BATCH3.LOG'
rm -f 'END_GAMS.3'
[ -f END_GAMS ] && mv END_GAMS 'END_GAMS.3'

exit 0
