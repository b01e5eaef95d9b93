# Binary packages with CPack: `cpack` in a configured and built tree packs what the install rules
# install. On Linux that is a Debian package; its library dependencies come from dpkg-shlibdeps
# (dpkg-dev), which needs `file` as well. Elsewhere a plain ZIP archive of the installed tree.
set(CPACK_PACKAGE_NAME periodensystem)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Periodensystem)
set(CPACK_PACKAGE_CONTACT "Periodensystem <dev@periodensystem.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Interactive periodic table of the elements")
# Kept to lines of at most 72 characters: the Debian control file shows it as written.
set(CPACK_PACKAGE_DESCRIPTION
    "A periodic table of the elements with a German user interface. The
118 element cells are coloured by one of twenty properties, with a
legend, family and history filters, and on a click the element's
details with its stable isotopes drawn as a pie chart. All element
data is built into the program.")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_STRIP_FILES ON)

set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/\\\\.cache/" "/build/" "/build-[^/]*/"
    "/fuzz/corpus-run/")

if(UNIX AND NOT APPLE)
    set(CPACK_GENERATOR DEB)
    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
    set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
    set(CPACK_DEBIAN_PACKAGE_SECTION science)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    # Added to what dpkg-shlibdeps finds: the program loads the platform plugin at run time
    # and cannot open its window without it; Qt's dialogs speak German through Qt's translations.
    # The window asks for "Verdana", which fontconfig serves from DejaVu where it is missing.
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n")
    set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-dejavu-core)
else()
    set(CPACK_GENERATOR ZIP)
endif()

include(CPack)
