-- The sample audio collection that the program opens when it is first started.
CREATE TABLE vef (
    Artist ALPHA TEXT(40),
    Title ALPHA TEXT(40),
    Category ALPHA TEXT(20),
    Format ALPHA TEXT(10),
    Publisher ALPHA TEXT(25),
    Code ALPHA TEXT(20),
    Borrowed LOGICAL,
    Lent LOGICAL,
    Date DATE,
    Name ALPHA TEXT(40),
    Tracks AUTOINC,
    Language ALPHA TEXT(20),
    Notes MEMO TEXT(240)
);

INSERT INTO vef (Artist, Title, Category, Format, Publisher, Code, Borrowed, Lent, Date, Name, Tracks, Language, Notes)
    VALUES ('The Harbour Quartet', 'Songs from the Breakwater', 'Jazz', 'CD', 'Blue Note', 'A-001', 0, 0, NULL, NULL, 1, 'Instrumental', 'Late-night quartet session, recorded in one take.');
INSERT INTO vef (Artist, Title, Category, Format, Publisher, Code, Borrowed, Lent, Date, Name, Tracks, Language, Notes)
    VALUES ('Elisabeth Varga', 'Chopin: Nocturnes', 'Classical', 'CD', 'Deutsche Grammophon', 'A-002', 0, 0, NULL, NULL, 2, 'Instrumental', 'Two discs. The second nocturne is the one to play guests.');
INSERT INTO vef (Artist, Title, Category, Format, Publisher, Code, Borrowed, Lent, Date, Name, Tracks, Language, Notes)
    VALUES ('Mickey Doyle & the Fenians', 'Whiskey on a Sunday', 'Folk', 'LP', 'Topic Records', 'A-003', 0, 1, '1998-10-03', 'Sean O''Connell', 3, 'English', 'Sean borrowed it for the wedding; check the sleeve on return.');
INSERT INTO vef (Artist, Title, Category, Format, Publisher, Code, Borrowed, Lent, Date, Name, Tracks, Language, Notes)
    VALUES ('Neon Parade', 'Electric Avenue Nights', 'Electronic', 'MP3', 'Warp Records', 'A-004', 0, 0, NULL, NULL, 4, 'English', NULL);
INSERT INTO vef (Artist, Title, Category, Format, Publisher, Code, Borrowed, Lent, Date, Name, Tracks, Language, Notes)
    VALUES ('Orchestre de Saint-Malo', 'Debussy: La Mer', 'Classical', 'CD', 'Harmonia Mundi', 'A-005', 0, 0, NULL, NULL, 5, 'Instrumental', 'Booklet in French and English.');
INSERT INTO vef (Artist, Title, Category, Format, Publisher, Code, Borrowed, Lent, Date, Name, Tracks, Language, Notes)
    VALUES ('Ruby Jean Carter', 'Delta Mornings', 'Blues', 'LP', 'Chess Records', 'A-006', 1, 0, '2003-06-12', 'Uncle Walt', 6, 'English', 'Walt''s original pressing. Handle with care.');
INSERT INTO vef (Artist, Title, Category, Format, Publisher, Code, Borrowed, Lent, Date, Name, Tracks, Language, Notes)
    VALUES ('The Paper Lanterns', 'Cardboard Castles', 'Rock', 'CD', 'Rough Trade', 'A-007', 0, 0, NULL, NULL, 7, 'English', 'Signed by the band after the concert.');
INSERT INTO vef (Artist, Title, Category, Format, Publisher, Code, Borrowed, Lent, Date, Name, Tracks, Language, Notes)
    VALUES ('Ingrid Halvorsen', 'Nordlys', 'Folk', 'CD', 'ECM Records', 'A-008', 0, 0, NULL, NULL, 8, 'Swedish', NULL);
INSERT INTO vef (Artist, Title, Category, Format, Publisher, Code, Borrowed, Lent, Date, Name, Tracks, Language, Notes)
    VALUES ('Cantori di Verona', 'Monteverdi: Vespers', 'Opera', 'CD', 'Decca', 'A-009', 0, 0, NULL, NULL, 9, 'Latin', 'Live recording; some audience noise.');
INSERT INTO vef (Artist, Title, Category, Format, Publisher, Code, Borrowed, Lent, Date, Name, Tracks, Language, Notes)
    VALUES ('Marcus Bell', 'Steel and Velvet', 'Soul', 'Cassette', 'Motown', 'A-010', 0, 0, NULL, NULL, 10, 'English', 'Tape from the car. The A side stretches a little.');
INSERT INTO vef (Artist, Title, Category, Format, Publisher, Code, Borrowed, Lent, Date, Name, Tracks, Language, Notes)
    VALUES ('Los Hermanos Ortega', 'Noches de Sevilla', 'Latin', 'CD', 'Sony Classical', 'A-011', 0, 0, NULL, NULL, 11, 'Spanish', NULL);
INSERT INTO vef (Artist, Title, Category, Format, Publisher, Code, Borrowed, Lent, Date, Name, Tracks, Language, Notes)
    VALUES ('Various Artists', 'Dust Devils (Soundtrack)', 'Soundtrack', 'CD', 'Virgin Records', 'A-012', 0, 1, '2010-01-22', 'Kate Brennan', 12, 'English', 'Original film score plus two songs.');
INSERT INTO vef (Artist, Title, Category, Format, Publisher, Code, Borrowed, Lent, Date, Name, Tracks, Language, Notes)
    VALUES ('The Kestrels', 'Over the Moorland', 'Folk', 'LP', 'Topic Records', 'A-013', 0, 0, NULL, NULL, 13, 'English', 'First pressing with the fold-out lyric sheet.');
INSERT INTO vef (Artist, Title, Category, Format, Publisher, Code, Borrowed, Lent, Date, Name, Tracks, Language, Notes)
    VALUES ('Amadou Keita', 'Desert Blues', 'World Music', 'CD', 'Island Records', 'A-014', 0, 0, NULL, NULL, 14, 'French', NULL);
INSERT INTO vef (Artist, Title, Category, Format, Publisher, Code, Borrowed, Lent, Date, Name, Tracks, Language, Notes)
    VALUES ('Tokyo Strings', 'Sakura Variations', 'Chamber Music', 'SACD', 'Naxos', 'A-015', 0, 0, NULL, NULL, 15, 'Instrumental', 'Hybrid disc; plays as an ordinary CD too.');
INSERT INTO vef (Artist, Title, Category, Format, Publisher, Code, Borrowed, Lent, Date, Name, Tracks, Language, Notes)
    VALUES ('Hank Millar', 'Lonesome Highway', 'Country', 'CD', 'Capitol Records', 'A-016', 0, 0, NULL, NULL, 16, 'English', NULL);
INSERT INTO vef (Artist, Title, Category, Format, Publisher, Code, Borrowed, Lent, Date, Name, Tracks, Language, Notes)
    VALUES ('St. Bride''s Choir', 'Carols by Candlelight', 'Gospel', 'CD', 'Hyperion', 'A-017', 0, NULL, NULL, NULL, 17, 'English', 'Bring out in December.');
INSERT INTO vef (Artist, Title, Category, Format, Publisher, Code, Borrowed, Lent, Date, Name, Tracks, Language, Notes)
    VALUES ('Lena Fischer', 'Lieder eines Sommers', 'Classical', 'CD', 'Chandos', 'A-018', 0, 0, NULL, NULL, 18, 'German', 'Schubert and Brahms songs with piano.');
INSERT INTO vef (Artist, Title, Category, Format, Publisher, Code, Borrowed, Lent, Date, Name, Tracks, Language, Notes)
    VALUES ('Jackie Monroe', 'Just Like Sunday', 'Pop', 'Single', 'EMI', 'A-019', 0, 0, NULL, NULL, 19, 'English', NULL);
INSERT INTO vef (Artist, Title, Category, Format, Publisher, Code, Borrowed, Lent, Date, Name, Tracks, Language, Notes)
    VALUES ('DJ Kalani', 'Island Beats', 'Hip Hop', 'MP3', 'Atlantic', NULL, 0, 0, NULL, NULL, 20, 'English', 'Download only; backed up on the external disk.');
INSERT INTO vef (Artist, Title, Category, Format, Publisher, Code, Borrowed, Lent, Date, Name, Tracks, Language, Notes)
    VALUES ('Professor Alan Huxley', 'The Story of the Stars', 'Spoken Word', 'Cassette', 'RCA Victor', 'A-021', 0, 0, NULL, NULL, 21, 'English', 'Six lectures on three tapes.');
INSERT INTO vef (Artist, Title, Category, Format, Publisher, Code, Borrowed, Lent, Date, Name, Tracks, Language, Notes)
    VALUES ('The Harbour Quartet', 'Blue Lanterns', 'Jazz', 'LP', 'Blue Note', 'A-022', 0, 0, NULL, NULL, 22, 'Instrumental', 'Second album, vinyl reissue.');
INSERT INTO vef (Artist, Title, Category, Format, Publisher, Code, Borrowed, Lent, Date, Name, Tracks, Language, Notes)
    VALUES ('Bob O''Malley', 'Sunny Side of the Lough', 'Folk', 'CD', 'Topic Records', 'A-023', 0, 0, NULL, NULL, 23, 'Irish Gaelic', NULL);
INSERT INTO vef (Artist, Title, Category, Format, Publisher, Code, Borrowed, Lent, Date, Name, Tracks, Language, Notes)
    VALUES ('Ella Rosewood', 'Midnight Standards', 'Jazz', 'CD', 'Verve', 'A-024', 0, 0, NULL, NULL, 24, 'English', 'Standards with a big band. Track 5 is the best.');
INSERT INTO vef (Artist, Title, Category, Format, Publisher, Code, Borrowed, Lent, Date, Name, Tracks, Language, Notes)
    VALUES ('Granite Fold', 'Echoes of the Quarry', 'Rock', 'CD', '4AD', 'A-025', 0, 1, '2015-08-30', 'Tom Reilly', 25, 'English', NULL);
