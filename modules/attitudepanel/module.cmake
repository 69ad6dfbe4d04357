# The attitude indicator, with the second manifold-pressure gauge.
add_gauge_module_dir(NAME Attitudepanel VERSION 700)
