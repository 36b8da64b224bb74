# Install step: links the plugin folders the launcher may use from the
# system's Qt (LARKSPAN_QT_PLUGIN_DIR) into ROOT/lib/plugins. The list is
# fixed, so the package is the same whatever the building machine has
# installed; a folder that a user's machine lacks leaves a dangling link,
# which Qt skips. `styles` goes with `platformthemes`: a desktop's theme names
# its style, and without the style the bar would be drawn in another one.
set(larkspan_plugin_kinds
  platforms xcbglintegrations platformthemes styles platforminputcontexts imageformats iconengines
  wayland-decoration-client wayland-graphics-integration-client wayland-shell-integration)

set(larkspan_plugins "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/lib/plugins")
file(MAKE_DIRECTORY "${larkspan_plugins}")
foreach(kind IN LISTS larkspan_plugin_kinds)
  set(target "${LARKSPAN_QT_PLUGIN_DIR}/${kind}")
  set(link "${larkspan_plugins}/${kind}")
  message(STATUS "Linking: ${link} -> ${target}")
  file(REMOVE "${link}")
  file(CREATE_LINK "${target}" "${link}" SYMBOLIC)
endforeach()
