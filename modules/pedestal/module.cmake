# The pedestal: its trim wheels, with this module's own state, and the click
# and drag areas over the painted flap, gear, cowl flap and engine levers.
add_gauge_module_dir(NAME Pedestal VERSION 700 SHARED trim_wheel)
