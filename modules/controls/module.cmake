# The controls: trim, fuel selector, magneto key, flaps, gear, whiskey
# compass and the window toggle spots.
add_gauge_module_dir(NAME Controls VERSION 700 SHARED trim_wheel whiskey_compass)
