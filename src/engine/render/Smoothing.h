#pragma once
/// How a texture is sampled when drawn larger or smaller than its pixels: none keeps hard pixel edges, bilinear
/// blends neighbours, trilinear also blends between mipmap levels (a texture without mipmaps draws bilinear).

namespace engine {

enum class Smoothing { None, Bilinear, Trilinear };

}  // namespace engine
