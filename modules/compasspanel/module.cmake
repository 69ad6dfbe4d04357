# The compass module: the cowl flap lever, the whiskey compass with its
# housing (the controls module's compass, compiled here from its source) and
# the ADF indicator.
add_gauge_module_dir(NAME Compasspanel VERSION 700
  SHARED controls/compass_card.cpp controls/artwork_compass_card.cpp)
