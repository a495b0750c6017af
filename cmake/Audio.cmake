# Renders the scores and the effect recipes of assets/audio into the built assets.

set(renderer ${PROJECT_SOURCE_DIR}/scripts/render-audio)
set(recipes ${PROJECT_SOURCE_DIR}/assets/audio/effects.txt)
set(rendered ${PROJECT_BINARY_DIR}/effects.stamp)
add_custom_command(OUTPUT ${rendered} DEPENDS ${recipes} ${renderer}
    COMMAND ${renderer} ${recipes} ${VORNHAL_BUILT_ASSETS}/audio
    COMMAND ${CMAKE_COMMAND} -E touch ${rendered}
    COMMENT "Rendering the sound effects")

file(GLOB scores CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/audio/music/*.abc)
foreach(score ${scores})
    cmake_path(GET score STEM name)
    set(piece ${VORNHAL_BUILT_ASSETS}/audio/music/${name}.ogg)
    add_custom_command(OUTPUT ${piece} DEPENDS ${score} ${renderer}
        COMMAND ${renderer} ${score} ${piece}
        COMMENT "Rendering ${name}.abc")
    list(APPEND rendered ${piece})
endforeach()

add_custom_target(RenderedAudio DEPENDS ${rendered})
