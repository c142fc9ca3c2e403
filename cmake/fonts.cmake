# The game's typefaces are the system's: Play for Latin and Cyrillic, and a second one for Chinese, Japanese and Korean.
function(zy_use_font role file)
  find_file(ZY_FONT_${role} ${file} REQUIRED PATHS /usr/share/fonts /usr/local/share/fonts
            PATH_SUFFIXES truetype/play truetype/wqy TTF wenquanyi/wqy-microhei)
  set_property(SOURCE src/gui/text/font.cpp APPEND PROPERTY COMPILE_DEFINITIONS ZY_FONT_${role}="${ZY_FONT_${role}}")
endfunction()

zy_use_font(REGULAR Play-Regular.ttf)
zy_use_font(BOLD Play-Bold.ttf)
zy_use_font(UNIVERSAL wqy-microhei.ttc)
