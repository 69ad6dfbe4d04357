# The gyro instruments: heading indicator, turn coordinator, the ADF
# indicator sharing its slot with a tachometer, EGT and outside air temperature.
add_gauge_module_dir(NAME Gyropanel VERSION 700)
