# cmake -DSOURCE=<repo content> -DTARGET=<build content> -DFONT=<ttf> -P StageContent.cmake
file(GLOB_RECURSE files RELATIVE ${SOURCE} ${SOURCE}/*)
foreach(file IN LISTS files)
  get_filename_component(folder ${TARGET}/${file} DIRECTORY)
  file(MAKE_DIRECTORY ${folder})
  file(COPY_FILE ${SOURCE}/${file} ${TARGET}/${file} ONLY_IF_DIFFERENT)
endforeach()

# The folders the program expects, even those the repository keeps empty.
foreach(folder config shaders shaders/compiled fonts textures ui_icons palettes mesh mesh/cache
               models models/autosave sprites ut_result ut_pattern)
  file(MAKE_DIRECTORY ${TARGET}/${folder})
endforeach()

# Debian ships the font as Lato-Regular.ttf; the program asks for Lato-regular.ttf.
file(COPY_FILE ${FONT} ${TARGET}/fonts/Lato-regular.ttf ONLY_IF_DIFFERENT)
