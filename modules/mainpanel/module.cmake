# The main flight instruments: airspeed, altimeter, vertical speed,
# tachometer, manifold pressure, the annunciators and the view spots.
add_gauge_module_dir(NAME Mainpanel VERSION 700)
