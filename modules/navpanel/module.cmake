# The navigation indicators: the two VOR course indicators and the digital clock.
add_gauge_module_dir(NAME Navpanel VERSION 700)
