# The switch panel: electrical switches, engine levers and primer, the fuel,
# oil, ammeter and suction gauges and the analog clock.
add_gauge_module_dir(NAME Switchpanel VERSION 700)
