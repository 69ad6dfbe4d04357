# The pedestal: its trim wheels (the controls module's wheels, compiled here
# from their source with this module's own state) and the click and drag
# areas over the painted flap, gear, cowl flap and engine levers.
add_gauge_module_dir(NAME Pedestal VERSION 700
  SHARED controls/trim_wheel_state.cpp controls/artwork_trim_wheel.cpp)
