// GLSL ES 3.00 sources of the renderer's programs (the subset WebGL2 also runs).
#pragma once

namespace pa::gles::shaders {

/// Instanced lit meshes: per-instance model rows, colour, emission (alpha: unlit) and texture
/// transform; lighting and fog per vertex, which suits low-poly models and software GPUs.
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;

/// Coloured, textured quads: sprites, particles, 3D text and the UI. A coverage texture (the
/// glyph atlas) reads as white with that coverage as alpha.
extern const char* const kQuadVertex;
extern const char* const kQuadFragment;
/// Rounded rectangles of plain colour with an optional border (panels, shadows, handles) by
/// their distance function: no texture fetch, smooth edges, one quad and one layer each.
extern const char* const kQuadShapeFragment;

/// The vertex colour alone, nothing fetched or mixed: the cheapest fill, which software
/// rasterisers run about twice as fast. Meshes without a texture (most of low-poly content;
/// kMeshVertex fogs them) and large plain quads (backgrounds, shades) draw with it.
extern const char* const kColourFragment;

}  // namespace pa::gles::shaders
