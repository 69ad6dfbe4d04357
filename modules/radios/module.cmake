# The radio stack: the one version-800 module.
add_gauge_module_dir(NAME Radios VERSION 800)
