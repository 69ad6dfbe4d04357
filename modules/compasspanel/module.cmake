# The compass module: the cowl flap lever, the whiskey compass in its
# painted housing and the ADF indicator.
add_gauge_module_dir(NAME Compasspanel VERSION 700 SHARED whiskey_compass)
