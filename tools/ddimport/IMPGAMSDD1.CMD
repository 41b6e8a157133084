#!/bin/sh
exec "${ZORVEL_INSTALL:+$ZORVEL_INSTALL/}zor_ddimport" run1 "$@"
