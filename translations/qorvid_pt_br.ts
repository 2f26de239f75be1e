<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>ActionsMenu</name>
    <message>
        <source>Actions</source>
        <translation>Ações</translation>
    </message>
    <message>
        <source>Search for actions...</source>
        <translation>Buscar ações...</translation>
    </message>
    <message>
        <source>Search for actions</source>
        <translation>Buscar ações</translation>
    </message>
</context>
<context>
    <name>AnswerDetail</name>
    <message>
        <source>Back to search</source>
        <translation>Voltar à busca</translation>
    </message>
    <message>
        <source>Copy answer</source>
        <translation>Copiar resposta</translation>
    </message>
</context>
<context>
    <name>AugmentBody</name>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Recommended Traits</source>
        <translation>Traços recomendados</translation>
    </message>
    <message>
        <source>Recommended Champions</source>
        <translation>Campeões recomendados</translation>
    </message>
    <message>
        <source>Recommended Items</source>
        <translation>Itens recomendados</translation>
    </message>
</context>
<context>
    <name>CelebrationCard</name>
    <message>
        <source>All done!</source>
        <translation>Tudo pronto!</translation>
    </message>
    <message>
        <source>You&apos;ve mastered Qorvid basics</source>
        <translation>Você já domina o básico do Qorvid</translation>
    </message>
</context>
<context>
    <name>ChampionBody</name>
    <message>
        <source>Unlockable</source>
        <translation>Desbloqueável</translation>
    </message>
    <message>
        <source>Cost %1</source>
        <translation>Custo %1</translation>
    </message>
    <message>
        <source>Ability: </source>
        <translation>Habilidade: </translation>
    </message>
    <message>
        <source>Mana %1</source>
        <translation>Mana %1</translation>
    </message>
    <message>
        <source>Unlock Conditions</source>
        <translation>Condições de desbloqueio</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Atributos</translation>
    </message>
    <message>
        <source>Recommended Items</source>
        <translation>Itens recomendados</translation>
    </message>
</context>
<context>
    <name>ChampionPortrait</name>
    <message>
        <source>Unlockable</source>
        <translation>Desbloqueável</translation>
    </message>
    <message>
        <source>Click to view details</source>
        <translation>Clique para ver os detalhes</translation>
    </message>
</context>
<context>
    <name>ChampionRow</name>
    <message>
        <source>Unlock Conditions</source>
        <translation>Condições de desbloqueio</translation>
    </message>
</context>
<context>
    <name>ChecklistCard</name>
    <message>
        <source>Get Started with Qorvid</source>
        <translation>Primeiros passos no Qorvid</translation>
    </message>
    <message>
        <source>Complete tasks to learn the basics</source>
        <translation>Conclua as tarefas para aprender o básico</translation>
    </message>
    <message>
        <source> completed</source>
        <translation> concluídas</translation>
    </message>
</context>
<context>
    <name>ChecklistLine</name>
    <message>
        <source>Mark as complete</source>
        <translation>Marcar como concluída</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Dispensar</translation>
    </message>
</context>
<context>
    <name>CompBody</name>
    <message>
        <source>(Custom)</source>
        <translation>(Personalizada)</translation>
    </message>
    <message>
        <source>Team Composition</source>
        <translation>Composição</translation>
    </message>
    <message>
        <source>Copy Team Code</source>
        <translation>Copiar código da equipe</translation>
    </message>
    <message>
        <source>Traits</source>
        <translation>Traços</translation>
    </message>
    <message>
        <source>Carries</source>
        <translation>Carregadores</translation>
    </message>
    <message>
        <source>Core Units</source>
        <translation>Unidades principais</translation>
    </message>
    <message>
        <source>Positioning</source>
        <translation>Posicionamento</translation>
    </message>
</context>
<context>
    <name>CompTierBadge</name>
    <message>
        <source>Tier %1</source>
        <translation>Nível %1</translation>
    </message>
</context>
<context>
    <name>ConfirmQuestion</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>DetailFrame</name>
    <message>
        <source>Back to search</source>
        <translation>Voltar à busca</translation>
    </message>
    <message>
        <source>Copy Code</source>
        <translation>Copiar código</translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>Filtering:</source>
        <translation>Filtrando:</translation>
    </message>
    <message>
        <source>Clear filter</source>
        <translation>Limpar filtro</translation>
    </message>
</context>
<context>
    <name>GameInfoBody</name>
    <message>
        <source>Tip:</source>
        <translation>Dica:</translation>
    </message>
    <message>
        <source> A Champion Duplicator can create a champion even if the pool is empty.</source>
        <translation> Um Duplicador de Campeão cria o campeão mesmo com o estoque esgotado.</translation>
    </message>
</context>
<context>
    <name>GameLanguageSetting</name>
    <message>
        <source>Game Language: %1</source>
        <translation>Idioma do jogo: %1</translation>
    </message>
</context>
<context>
    <name>ItemBody</name>
    <message>
        <source>Recipe</source>
        <translation>Receita</translation>
    </message>
    <message>
        <source>Builds Into</source>
        <translation>Combina em</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Atributos</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Recommended Holders</source>
        <translation>Portadores recomendados</translation>
    </message>
</context>
<context>
    <name>LoadingCard</name>
    <message>
        <source>Loading</source>
        <translation>Carregando</translation>
    </message>
    <message>
        <source>Loading TFT data...</source>
        <translation>Carregando dados do TFT...</translation>
    </message>
</context>
<context>
    <name>NotificationHost</name>
    <message>
        <source>Notifications</source>
        <translation>Notificações</translation>
    </message>
</context>
<context>
    <name>PaletteFooter</name>
    <message>
        <source>Actions</source>
        <translation>Ações</translation>
    </message>
    <message>
        <source>Copy Code</source>
        <translation>Copiar código</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrar</translation>
    </message>
</context>
<context>
    <name>PaletteScrollBar</name>
    <message>
        <source>Scroll</source>
        <translation>Rolagem</translation>
    </message>
</context>
<context>
    <name>PlannerView</name>
    <message>
        <source>Type a champion, then its items or an emblem</source>
        <translation>Digite um campeão e depois seus itens ou um emblema</translation>
    </message>
    <message>
        <source>Add to the board</source>
        <translation>Adicionar ao tabuleiro</translation>
    </message>
    <message>
        <source>Type a name and press Enter. 1, 2, 3 set stars; arrows select; Delete removes; Backspace in an empty field removes the last unit.</source>
        <translation>Digite um nome e tecle Enter. 1, 2, 3 definem as estrelas; as setas selecionam; Delete remove; Backspace com o campo vazio remove a última unidade.</translation>
    </message>
    <message>
        <source>Traits</source>
        <translation>Traços</translation>
    </message>
    <message>
        <source>One more for</source>
        <translation>Falta um para</translation>
    </message>
    <message>
        <source>No code yet: the board is empty</source>
        <translation>Ainda sem código: o tabuleiro está vazio</translation>
    </message>
    <message>
        <source>copy</source>
        <translation>copiar</translation>
    </message>
    <message>
        <source>save</source>
        <translation>salvar</translation>
    </message>
    <message>
        <source>back</source>
        <translation>voltar</translation>
    </message>
</context>
<context>
    <name>Qorvid</name>
    <message>
        <source>Team code copied to clipboard!</source>
        <translation>Código da equipe copiado para a área de transferência!</translation>
    </message>
    <message>
        <source>Team code copied!</source>
        <translation>Código da equipe copiado!</translation>
    </message>
    <message>
        <source>Could not open the page: no web browser answered</source>
        <translation>Não foi possível abrir a página: nenhum navegador respondeu</translation>
    </message>
    <message>
        <source>Answer copied</source>
        <translation>Resposta copiada</translation>
    </message>
    <message>
        <source>Build a board by keyboard, see its traits, copy its code</source>
        <translation>Monte um tabuleiro pelo teclado, veja os traços e copie o código</translation>
    </message>
    <message>
        <source>Browse all %1</source>
        <translation>Ver todos: %1</translation>
    </message>
    <message>
        <source>Comps</source>
        <translation>Comps</translation>
    </message>
    <message>
        <source>Team Planner</source>
        <translation>Planejador de Equipe</translation>
    </message>
    <message>
        <source>Champions</source>
        <translation>Campeões</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Itens</translation>
    </message>
    <message>
        <source>Traits</source>
        <translation>Traços</translation>
    </message>
    <message>
        <source>Augments</source>
        <translation>Aumentos</translation>
    </message>
    <message>
        <source>Game Info</source>
        <translation>Info do jogo</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Recursos</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Welcome to Qorvid! Start by exploring categories below.</source>
        <translation>Boas-vindas ao Qorvid! Comece explorando as categorias abaixo.</translation>
    </message>
    <message>
        <source>Saved data could not be read</source>
        <translation>Não foi possível ler os dados salvos</translation>
    </message>
    <message>
        <source>Saved data cannot be read</source>
        <translation>Os dados salvos não podem ser lidos</translation>
    </message>
    <message>
        <source>Changes cannot be saved</source>
        <translation>Não é possível salvar as alterações</translation>
    </message>
    <message>
        <source>Last: %1</source>
        <translation>Última: %1</translation>
    </message>
    <message>
        <source>Update Data</source>
        <translation>Atualizar dados</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>Today %1</source>
        <translation>Hoje %1</translation>
    </message>
    <message>
        <source>Yesterday %1</source>
        <translation>Ontem %1</translation>
    </message>
    <message>
        <source>%1 days ago</source>
        <translation>há %1 dias</translation>
    </message>
    <message>
        <source>%1 • Updated %2</source>
        <translation>%1 • Atualizado: %2</translation>
    </message>
    <message>
        <source>TFT Set %1 • Last updated: %2</source>
        <translation>TFT Conjunto %1 • Última atualização: %2</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Versão: %1</translation>
    </message>
    <message>
        <source>loading...</source>
        <translation>carregando...</translation>
    </message>
    <message>
        <source>TFT Set %1 • %2</source>
        <translation>TFT Conjunto %1 • %2</translation>
    </message>
    <message>
        <source>Press %1+Shift+I to toggle window</source>
        <translation>Pressione %1+Shift+I para mostrar ou ocultar a janela</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>On — %1 picture cached</source>
        <translation>Ligado — %1 imagem</translation>
    </message>
    <message>
        <source>On — %1 pictures cached</source>
        <translation>Ligado — %1 imagens</translation>
    </message>
    <message>
        <source>Local data cleared</source>
        <translation>Dados locais apagados</translation>
    </message>
    <message>
        <source>Start at login could not be changed</source>
        <translation>Não foi possível alterar o início com o sistema</translation>
    </message>
    <message>
        <source>Updating TFT data...</source>
        <translation>Atualizando dados do TFT...</translation>
    </message>
    <message>
        <source>Data updated successfully!</source>
        <translation>Dados atualizados!</translation>
    </message>
    <message>
        <source>Stored game data could not be read</source>
        <translation>Não foi possível ler os dados do jogo salvos</translation>
    </message>
    <message>
        <source>Data update available</source>
        <translation>Atualização de dados disponível</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
</context>
<context>
    <name>RatingBadge</name>
    <message>
        <source>Rating %1</source>
        <translation>Avaliação %1</translation>
    </message>
</context>
<context>
    <name>RenameDialog</name>
    <message>
        <source>Rename Comp</source>
        <translation>Renomear composição</translation>
    </message>
    <message>
        <source>Enter a new name for this comp</source>
        <translation>Digite um novo nome para esta composição</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Comp name</source>
        <translation>Nome da composição</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
</context>
<context>
    <name>ResultList</name>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
</context>
<context>
    <name>RowButtons</name>
    <message>
        <source>Remove from favorites</source>
        <translation>Remover dos favoritos</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Adicionar aos favoritos</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>Abrir no navegador</translation>
    </message>
</context>
<context>
    <name>RowImage</name>
    <message>
        <source>Unlockable</source>
        <translation>Desbloqueável</translation>
    </message>
</context>
<context>
    <name>SearchField</name>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Qorvid</source>
        <translation>Qorvid</translation>
    </message>
    <message>
        <source>Data Management</source>
        <translation>Gerenciar dados</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Atualizando...</translation>
    </message>
    <message>
        <source>Update Data</source>
        <translation>Atualizar dados</translation>
    </message>
    <message>
        <source>Game Art</source>
        <translation>Arte do jogo</translation>
    </message>
    <message>
        <source>Checks Community Dragon API for latest TFT data</source>
        <translation>Busca os dados mais recentes do TFT na API do Community Dragon</translation>
    </message>
    <message>
        <source>Clear Local Storage</source>
        <translation>Limpar armazenamento local</translation>
    </message>
    <message>
        <source>Reset all</source>
        <translation>Redefinir tudo</translation>
    </message>
    <message>
        <source>Clears all local data and resets app state</source>
        <translation>Apaga todos os dados locais e redefine o aplicativo</translation>
    </message>
    <message>
        <source>Press ESC to close • Use arrow keys to navigate</source>
        <translation>ESC para fechar • Setas para navegar</translation>
    </message>
    <message>
        <source>Qorvid is a fan-made tool, not endorsed by Riot Games. Teamfight Tactics, its names and art are trademarks of Riot Games, Inc.</source>
        <translation>O Qorvid é uma ferramenta feita por fãs, sem aval da Riot Games. Teamfight Tactics, seus nomes e sua arte são marcas registradas da Riot Games, Inc.</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Janela</translation>
    </message>
    <message>
        <source>Opens</source>
        <translation>Abre em</translation>
    </message>
    <message>
        <source>Hide when the game window loses focus</source>
        <translation>Ocultar quando a janela perder o foco</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ligado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
</context>
<context>
    <name>StartAtLoginSwitch</name>
    <message>
        <source>Start at login</source>
        <translation>Iniciar com o sistema</translation>
    </message>
</context>
<context>
    <name>TabBar</name>
    <message>
        <source>Tabs</source>
        <translation>Abas</translation>
    </message>
</context>
<context>
    <name>TraitBody</name>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Breakpoints</source>
        <translation>Níveis</translation>
    </message>
    <message>
        <source>Champions</source>
        <translation>Campeões</translation>
    </message>
</context>
</TS>
