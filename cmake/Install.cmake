# What `cmake --install` puts where, relative to the prefix, and the Debian
# package made from the same files (`cpack -G DEB` in the build directory):
#   bin/varnelix, bin/varnelix-mkdict
#   share/varnelix/english.dic          (when a dictd dictionary was found)
#   share/man/man1/*.1.gz, share/man/ru/man1/varnelix.1.gz
#   share/doc/varnelix/README.md, copyright, changelog.gz
# Nothing holds the prefix: the program finds its dictionary in
# ../share/varnelix beside itself.
include(GNUInstallDirs)

# Sanitized and fuzz builds skip it: they only test.
set(vx_dictionary_default ON)
if(VX_SANITIZE OR VX_FUZZ)
  set(vx_dictionary_default OFF)
endif()
option(VX_DICTIONARY "Build english.dic from a dictd English-Russian dictionary when one is installed"
       ${vx_dictionary_default})
set(VX_DICTD_DIR /usr/share/dictd CACHE PATH "Where the dictd dictionaries are")

install(TARGETS varnelix varnelix-mkdict RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# english.dic, from Debian's mueller7-dict or else dict-freedict-eng-rus. It
# goes beside the built program too, where a program run from the build
# directory finds it.
set(vx_dictionary_source "")
if(VX_DICTIONARY)
  foreach(name mueller7 freedict-eng-rus)
    foreach(data ${VX_DICTD_DIR}/${name}.dict.dz ${VX_DICTD_DIR}/${name}.dict)
      if(NOT vx_dictionary_source AND EXISTS ${VX_DICTD_DIR}/${name}.index AND EXISTS ${data})
        set(vx_dictionary_source ${name})
        set(vx_dictionary_output ${PROJECT_BINARY_DIR}/src/app/english.dic)
        add_custom_command(OUTPUT ${vx_dictionary_output}
          COMMAND varnelix-mkdict ${VX_DICTD_DIR}/${name}.index ${data} ${vx_dictionary_output} > english.log
          DEPENDS varnelix-mkdict ${VX_DICTD_DIR}/${name}.index ${data}
          WORKING_DIRECTORY ${PROJECT_BINARY_DIR}/src/app
          COMMENT "english.dic from ${name}")
        add_custom_target(dictionary ALL DEPENDS ${vx_dictionary_output})
        install(FILES ${vx_dictionary_output} DESTINATION ${CMAKE_INSTALL_DATADIR}/varnelix)
      endif()
    endforeach()
  endforeach()
  if(NOT vx_dictionary_source)
    message(STATUS "No dictd English-Russian dictionary in ${VX_DICTD_DIR} (apt-get install mueller7-dict): "
                   "english.dic is not built or installed")
  endif()
endif()

# Manual pages and the documents, compressed as Debian keeps them.
find_program(VX_GZIP gzip REQUIRED)
set(vx_doc_dir ${PROJECT_BINARY_DIR}/share)
function(vx_gzipped source output)
  get_filename_component(directory ${output} DIRECTORY)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${directory}
    COMMAND ${VX_GZIP} -9nc ${source} > ${output}
    DEPENDS ${source})
endfunction()

set(VERSION ${PROJECT_VERSION})
# Who answers for the package: its Maintainer field, the changelog's signature.
set(VX_MAINTAINER "The varnelix developers <varnelix@users.noreply.github.com>"
    CACHE STRING "Name and address of the Debian package's maintainer")
set(vx_manuals)
foreach(page varnelix.1 ru/varnelix.1 varnelix-mkdict.1)
  configure_file(${PROJECT_SOURCE_DIR}/man/${page} ${vx_doc_dir}/man-source/${page} @ONLY)
  vx_gzipped(${vx_doc_dir}/man-source/${page} ${vx_doc_dir}/man/${page}.gz)
  list(APPEND vx_manuals ${vx_doc_dir}/man/${page}.gz)
endforeach()

# The copyright file names the dictionary's licence when the file is built.
file(READ ${PROJECT_SOURCE_DIR}/packaging/copyright vx_copyright)
if(vx_dictionary_source STREQUAL "mueller7")
  file(READ ${PROJECT_SOURCE_DIR}/packaging/copyright-mueller7 vx_copyright_dictionary)
  string(APPEND vx_copyright "\n${vx_copyright_dictionary}")
elseif(vx_dictionary_source)
  string(APPEND vx_copyright "\nFiles: usr/share/varnelix/english.dic\n"
    "Comment: made by varnelix-mkdict from the dictd dictionary ${vx_dictionary_source};\n"
    " its copyright and licence are those of that dictionary (see its package's copyright file).\n")
endif()
file(WRITE ${vx_doc_dir}/copyright "${vx_copyright}")
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog ${vx_doc_dir}/changelog @ONLY)
vx_gzipped(${vx_doc_dir}/changelog ${vx_doc_dir}/changelog.gz)
add_custom_target(documents ALL DEPENDS ${vx_manuals} ${vx_doc_dir}/changelog.gz)

install(FILES ${vx_doc_dir}/man/varnelix.1.gz ${vx_doc_dir}/man/varnelix-mkdict.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${vx_doc_dir}/man/ru/varnelix.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/ru/man1)
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${vx_doc_dir}/copyright ${vx_doc_dir}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

include(${PROJECT_SOURCE_DIR}/cmake/Package.cmake)
