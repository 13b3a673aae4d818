#pragma once
// How paths read inside a placed piece. An instance of a piece keeps a scope: absolute paths
// written in the piece that begin with the piece root's name lead into the instance, whatever
// the instance is called; the others are read where the instance was written, out to the file.
#include <string>
#include <vector>

namespace pimble {

class Object;

struct PieceScope {
  Object* root = nullptr;             // the instance
  std::string rootName;               // the piece root's name as its file writes it
  std::string piece;                  // the piece's name
  const PieceScope* outer = nullptr;  // where the instance was written; null for the file itself
};

// The object `path` names when written in `scope` (null: the file itself, whose top objects are
// `roots`), relative paths starting at `from`; null with `error` when it names nothing.
Object* resolveInScope(const std::vector<Object*>& roots, const PieceScope* scope, Object* from,
                       const std::string& path, std::string& error);

// The object at `path` inside an instance: "." (or "") for the instance itself, else the names
// of children down from it ("Head/Mouth").
Object* objectInPiece(Object& instance, const std::string& path, const std::string& piece, std::string& error);

}  // namespace pimble
