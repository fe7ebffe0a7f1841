#pragma once

#include "server/data/Catalogue.h"
#include "server/data/CatalogueImport.h"
#include "server/data/Edition.h"
#include "server/http/Router.h"

namespace server {

/// The game-server calls that serve the catalogue: packs, updates, single questions, similar ones and usage counts.
class QuestionApi {
public:
    QuestionApi(Storage& storage, Catalogue& catalogue, CatalogueImport& catalogueImport)
        : _storage(storage), _catalogue(catalogue), _catalogueImport(catalogueImport) {}

    void addRoutes(Router& router);

private:
    Response packs(const Request& request);
    Response updates(const Request& request);
    Response batch(const Request& request);
    Response duplicates(const Request& request);
    Response recordUsage(const Request& request);

    const Edition& importedEdition(const Request& request);

    Storage& _storage;
    Catalogue& _catalogue;
    CatalogueImport& _catalogueImport;
};

} // namespace server
